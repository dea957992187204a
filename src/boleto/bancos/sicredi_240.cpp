// Sicredi's CNAB 240: one batch with segments P and Q for each title, and the return's segments T and U.
#include "base/datas.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "boleto/bancos/sicredi.h"
#include "boleto/boleto.h"
#include "boleto/cnab/cnab240.h"
#include "boleto/cnab/remessa.h"
#include "boleto/cnab/retorno.h"

namespace velvora::boleto {
namespace {

// Settlements of fees: no title of the issuer's.
constexpr int tarifas = 28;

// Only plain copies. The payer, the numbers, the occurrence and the reasons of segment T need a
// choice or a setter, and LerRetorno240 reads them itself.
constexpr CampoDeRetorno camposDoSegmentoT[] = {
    {74, 81, &TVEVaTitulo::Vencimento},
    {82, 96, &TVEVaTitulo::ValorDocumento},
    {199, 213, &TVEVaTitulo::ValorDespesaCobranca},
};

// The occurrence date matters beyond its own field, as it also stands in for a credit date that is
// blank.
constexpr CampoDeRetorno camposDoSegmentoU[] = {
    {18, 32, &TVEVaTitulo::ValorMoraJuros},        {33, 47, &TVEVaTitulo::ValorDesconto},
    {48, 62, &TVEVaTitulo::ValorAbatimento},       {63, 77, &TVEVaTitulo::ValorIOF},
    {93, 107, &TVEVaTitulo::ValorRecebido},        {108, 122, &TVEVaTitulo::ValorOutrasDespesas},
    {123, 137, &TVEVaTitulo::ValorOutrosCreditos}, {138, 145, &TVEVaTitulo::DataOcorrencia},
};

const char* TipoDeInscricao(const TVEVaCedente& cedente)
{
    // Any kind other than a person, pOutras included, goes as a company.
    return cedente.TipoInscricao == pFisica ? "1" : "2";
}

// The payer as segment Q writes it: plain letters, and the street with its number.
class SacadoLimpo {
public:
    // The members are made in the order of their declaration, so the texts exist before pagador_
    // is pointed at them. "Rua A" with number "10" gives "Rua A, 10", and without a number there
    // is no comma. A missing state becomes two blanks.
    explicit SacadoLimpo(const TVEVaSacado& sacado)
        : nome_(TextoLimpo(sacado.NomeSacado)),
          logradouro_(
              (sacado.Numero.isEmpty() ? sacado.Logradouro : sacado.Logradouro + ", " + sacado.Numero).trimmed()),
          bairro_(TextoLimpo(sacado.Bairro)), cidade_(TextoLimpo(sacado.Cidade)), uf_(sacado.UF.rightJustified(2)),
          nomeDoAvalista_(TextoLimpo(sacado.SacadoAvalista.NomeAvalista)), pagador_(sacado)
    {
        // What is not replaced here stays as it was taken from the payer, so the payer must live
        // as long as this object is used.
        pagador_.nome = nome_;
        pagador_.logradouro = logradouro_;
        // Emptied because the street's text already ends with the number, which would otherwise be
        // written twice.
        pagador_.numero = pagador_.complemento = {};
        pagador_.bairro = bairro_;
        pagador_.cidade = cidade_;
        pagador_.uf = uf_;
        pagador_.nomeDoAvalista = nomeDoAvalista_;
    }
    // A copy's pagador_ would still refer to the texts of the object it was copied from.
    SacadoLimpo(const SacadoLimpo&) = delete;
    SacadoLimpo& operator=(const SacadoLimpo&) = delete;

    // Valid only while this object lives.
    const PagadorDoSegmentoQ& Pagador() const { return pagador_; }

private:
    // These have to stay declared above pagador_, which refers to them.
    const QString nome_, logradouro_, bairro_, cidade_, uf_, nomeDoAvalista_;
    PagadorDoSegmentoQ pagador_; ///< of the texts above
};

} // namespace

void TVEVaBancoSicredi::GerarRegistroHeader240(Remessa& remessa) const
{
    const TVEVaCedente& cedente = Cedente();
    Registro arquivo = CabecalhoDeArquivo240(*this, remessa, cedente.Nome);
    // The bank's own columns are written over the shared header. The remittance's number goes in
    // 158 to 163, where a return's file number is read too.
    remessa.Adicionar(arquivo.Digitos(53, 57, cedente.Agencia())
                          .Digitos(59, 70, cedente.CodigoCedente)
                          .Texto(71, 71, cedente.ContaDigito, '0')
                          .Literal(152, FormatarHora(remessa.GeradaEm.time(), u"hhnnss"))
                          .Numero(158, 163, remessa.Numero, "número da remessa")
                          .Literal(164, "08101600")
                          .EmMaiusculas());
    // The batch's 12-13 are blank in this bank's files.
    Registro lote(240);
    // The bank's three digits and the eight characters after them fill columns 1 to 11. Agency,
    // issuer code and account digit stand one column further right than in the file's header: 54,
    // 60 and 72 here against 53, 59 and 71 there. Number and date come from the same remittance,
    // so both headers agree.
    remessa.Adicionar(lote.Literal(1, remessa.Banco + "00011R01")
                          .Literal(14, "040")
                          .Literal(18, TipoDeInscricao(cedente))
                          .Digitos(19, 33, cedente.DigitosDoCNPJCPF())
                          .Digitos(54, 58, cedente.Agencia())
                          .Digitos(60, 71, cedente.CodigoCedente)
                          .Texto(72, 72, cedente.ContaDigito)
                          .Texto(74, 103, cedente.Nome)
                          .Numero(184, 191, remessa.Numero, "número da remessa")
                          .Data(192, 199, remessa.GeradaEm.date())
                          .Zeros(200, 207)
                          .EmMaiusculas());
}

// Every title goes as an entry: this bank's files take no other movement.
void TVEVaBancoSicredi::GerarRegistroTransacao240(const TVEVaTitulo& titulo, Remessa& remessa) const
{
    const TVEVaCedente& cedente = Cedente();
    // In capitals for the comparison below, so "dmi" is treated as "DMI".
    const QString especie = titulo.Especie().trimmed().toUpper();
    Registro segmentoP = remessa.Segmento('P', "01");
    // "DM" and "DMI" go as "03" and every other species as "99". The nosso número goes with its
    // check digit, nine digits in twenty columns, and zeros fill the rest. The document's number
    // is written twice, in 63 to 77 and again in 196 to 220.
    segmentoP.Digitos(18, 22, cedente.Agencia())
        .Digitos(24, 35, cedente.Conta())
        .Texto(36, 36, cedente.ContaDigito)
        .Texto(38, 57, NossoNumeroCompleto(titulo), '0')
        .Literal(58, "11222")
        .Texto(63, 77, titulo.NumeroDocumento)
        .Data(78, 85, titulo.Vencimento)
        .Valor(86, 100, titulo.ValorDocumento, "valor do documento")
        .Zeros(101, 105)
        .Literal(107, especie == "DM" || especie == "DMI" ? "03" : "99")
        .Literal(109, titulo.Aceite == atSim ? "A" : "N")
        .Data(110, 117, titulo.DataDocumento)
        .Texto(196, 220, titulo.NumeroDocumento);
    // A discount runs until the due date.
    EscreverEncargos240(segmentoP, titulo, {CodigoDeJuros240(titulo)}, {"1", titulo.Vencimento});
    EscreverProtesto240(segmentoP, CodigoDeProtesto240(titulo), titulo.DiasAteOProtesto())
        .Literal(224, "106009")
        .Zeros(230, 239);
    // Added only when charges and protest are written, and before segment Q, so that the title's
    // two segments stand together in order.
    remessa.Adicionar(segmentoP.EmMaiusculas());

    const TVEVaSacado& sacado = titulo.Sacado;
    // The temporary SacadoLimpo lives until the end of this statement, by which time the segment
    // has been written and added. Keeping the reference from Pagador() in a variable would leave
    // it without its texts.
    remessa.Adicionar(SegmentoQ240(remessa.Segmento('Q', "01"), SacadoLimpo(sacado).Pagador(),
                                   {.tipoDoSacado = TipoDePessoa240(sacado.Pessoa),
                                    .tipoDoAvalista = TipoDePessoa240(sacado.SacadoAvalista.Pessoa)})
                          .EmMaiusculas());
}

void TVEVaBancoSicredi::GerarRegistroTrailler240(Remessa& remessa) const
{
    // The batch is closed first, so that the file's trailer is made from a remittance that already
    // holds the batch's.
    remessa.Adicionar(TrailerDoLote240(remessa).Zeros(24, 115));
    remessa.Adicionar(TrailerDoArquivo240(remessa).Zeros(30, 35));
}

// Only a reading that copies the issuer changes it.
void TVEVaBancoSicredi::LerRetorno240(Retorno& retorno) const
{
    const LinhaDeRetorno& cabecalho = retorno.Cabecalho();
    // Checked before anything is stored, so a file of another bank leaves the reading's fields as
    // they were.
    if (cabecalho.Inteiro(1, 3) != Numero)
        throw ErroDeBoleto("\"" + Boleto().NomeArqRetorno + "\" não é um arquivo de retorno do(a) " + Nome.toUpper());
    retorno.NumeroArquivo = int(cabecalho.Inteiro(158, 163));
    retorno.DataArquivo = cabecalho.Data(144, 151);
    // The credit date stands in the second line, the batch's header. A day of "00" or of blanks
    // means that there is none, and the field is then left alone.
    if (const QString credito = retorno.Linhas().at(1).Texto(200, 201); credito != "00" && !credito.trimmed().isEmpty())
        retorno.DataCreditoLanc = retorno.Linhas().at(1).Data(200, 207);

    // Agency and code are compared below as numbers, so zeros on the left make no difference:
    // "0100" in the file matches "100" in the issuer.
    const QString agencia = cabecalho.Aparado(54, 57);
    const QString codigo = cabecalho.Aparado(33, 37);
    if (retorno.CopiaCedente()) {
        TVEVaCedente& cedente = retorno.Cedente();
        const QString inscricao = cabecalho.Texto(19, 32);
        // Ten zeros in front are taken as a number that was not filled in, and the issuer keeps
        // its own. An eleven-digit number in these fourteen columns has only three zeros before it
        // and passes.
        if (!inscricao.startsWith("0000000000"))
            retorno.CopiarInscricao(cabecalho.Letra(18) == '1' ? pFisica : pJuridica, inscricao);
        cedente.Nome = cabecalho.Aparado(73, 102);
        cedente.CodigoCedente = codigo;
        cedente.SetAgencia(agencia);
        cedente.AgenciaDigito = cabecalho.Aparado(58, 58);
        cedente.SetConta(cabecalho.Aparado(59, 70));
        cedente.ContaDigito = cabecalho.Aparado(71, 71);
    } else if (LerInteiro(agencia) != LerInteiro(SomenteNumeros(Cedente().Agencia())) ||
               LerInteiro(codigo) != LerInteiro(SomenteNumeros(Cedente().CodigoCedente))) {
        throw ErroDeBoleto("Agencia\\Conta do arquivo inválido");
    }

    // The first function reads segment T and the second segment U. The last one keeps out the
    // lines with movement 28, which would otherwise become titles.
    retorno.LerSegmentos(
        [&](const LinhaDeRetorno& linha, TVEVaTitulo& titulo) {
            linha.Preencher(titulo, camposDoSegmentoT);
            TVEVaSacado& sacado = titulo.Sacado;
            const QChar tipo = linha.Letra(133);
            // Anything but "1" and "2", a blank too, is pOutras.
            sacado.Pessoa = tipo == '1' ? pFisica : tipo == '2' ? pJuridica : pOutras;
            // The number is aligned to the right, so its kind tells where it starts: eleven digits
            // from 138, fourteen from 135, or all fifteen columns from 134.
            sacado.CNPJCPF = linha.Texto(sacado.Pessoa == pFisica ? 138 : sacado.Pessoa == pJuridica ? 135 : 134, 148);
            sacado.NomeSacado = linha.Aparado(149, 188);
            titulo.SeuNumero = titulo.NumeroDocumento = linha.Aparado(59, 73);
            titulo.SetCarteira(linha.Texto(58, 58));
            // Eight columns with year, generation byte and sequence but no check digit, so
            // SequenciaDoTitulo takes the last five.
            titulo.SetNossoNumero(linha.Aparado(38, 45));
            // Set before the reasons are read, because AnotarMotivo looks up their text by this
            // type.
            titulo.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(linha.Inteiro(16, 17)));
            // A reason without a digit is described as 99.
            for (int de = 214; de <= 222; de += 2) {
                // Five codes of two characters, the last in 222 and 223. The code is kept as it
                // came, and only the search for its text changes: "A1" is looked up as "A1", "AB"
                // as "99".
                const QString motivo = linha.Texto(de, de + 1);
                if (!motivo.trimmed().isEmpty())
                    AnotarMotivo(titulo, motivo,
                                 std::ranges::any_of(motivo, [](QChar letra) { return letra.isDigit(); }) ? motivo
                                                                                                          : "99");
            }
        },
        [](const LinhaDeRetorno& linha, TVEVaTitulo& titulo) {
            linha.Preencher(titulo, camposDoSegmentoU);
            // Needs the occurrence date that the line above has just filled. A blank day is enough
            // to use it as the credit date.
            titulo.DataCredito = linha.Aparado(146, 147).isEmpty() ? titulo.DataOcorrencia : linha.Data(146, 153);
        },
        {}, [](const LinhaDeRetorno& linha) { return linha.Inteiro(16, 17) != tarifas; });
}

} // namespace velvora::boleto
