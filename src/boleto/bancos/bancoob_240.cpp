// SICOOB's CNAB 240: one batch with segments P, Q, R and S for each title, and the return's segments T, U and W.
#include "base/datas.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "boleto/bancos/bancoob.h"
#include "boleto/boleto.h"
#include "boleto/cnab/cnab240.h"
#include "boleto/cnab/remessa.h"
#include "boleto/cnab/retorno.h"

namespace velvora::boleto {
namespace {

// Writes a remittance of one batch and reads a return back into titles. The header adds two
// records, each title then adds four segments, and the trailer works out the number of titles from
// the record count, so these numbers must change together. Reading checks the bank, the issuer and
// the account before it copies an issuer or goes through the segments. This table gives the
// movement code that a title's four segments share; an occurrence that it lacks goes out as "01".
constexpr Comando comandos[] = {
    {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaConcederDesconto, "07"},
    {toRemessaCancelarDesconto, "08"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaCancelarInstrucaoProtesto, "10"},
};

constexpr Codificado<TVEVaResponEmissao> emissoes[] = {
    {tbCliEmite, "2"}, {tbBancoEmite, "1"}, {tbBancoReemite, "3"}, {tbBancoNaoReemite, "4"}};

// Positions count from 1 and include both ends. 214 to 215 are read again in LerRetorno240, as the
// first of the reasons.
constexpr CampoDeRetorno camposDoSegmentoT[] = {
    {59, 73, &TVEVaTitulo::NumeroDocumento},
    {82, 96, &TVEVaTitulo::ValorDocumento},
    {199, 213, &TVEVaTitulo::ValorDespesaCobranca},
    {214, 215, &TVEVaTitulo::CodigoLiquidacao},
};

// Positions 78 to 92, between the IOF and the amount received, are not read.
constexpr CampoDeRetorno camposDoSegmentoU[] = {
    {18, 32, &TVEVaTitulo::ValorMoraJuros},        {33, 47, &TVEVaTitulo::ValorDesconto},
    {48, 62, &TVEVaTitulo::ValorAbatimento},       {63, 77, &TVEVaTitulo::ValorIOF},
    {93, 107, &TVEVaTitulo::ValorRecebido},        {108, 122, &TVEVaTitulo::ValorOutrasDespesas},
    {123, 137, &TVEVaTitulo::ValorOutrosCreditos}, {138, 145, &TVEVaTitulo::DataOcorrencia},
    {146, 153, &TVEVaTitulo::DataCredito},
};

const char* TipoDeInscricao(const TVEVaCedente& cedente)
{
    // Any kind of person other than pFisica counts as a company.
    return cedente.TipoInscricao == pFisica ? "1" : "2";
}

// The code is one character: a title that has none is charged interest when it has an amount for it.
QString CodigoDeMora(const TVEVaTitulo& titulo)
{
    const QString codigo = titulo.CodigoMora().trimmed();
    // A longer code is cut to its first character: "12" goes as "1".
    if (!codigo.isEmpty())
        return codigo.left(1);
    return titulo.ValorMoraJuros > 0 ? "1" : "3";
}

QString LinhaDaMensagem(const TVEVaTitulo& titulo, int linha)
{
    // value() gives an empty text for a line that the title does not have, so a short message
    // leaves its field blank. Forty characters are the width of each message field in segment R.
    return titulo.Mensagem.value(linha).left(40);
}

} // namespace

void TVEVaBancoob::GerarRegistroHeader240(Remessa& remessa) const
{
    const TVEVaCedente& cedente = Cedente();
    // The literal at 158 opens with the file number, 000001, in the six positions from which
    // LerRetorno240 takes NumeroArquivo.
    Registro arquivo = CabecalhoDeArquivo240(*this, remessa, cedente.Nome);
    // The file is always number 1 to this bank.
    remessa.Adicionar(arquivo.Literal(53, "0")
                          .Digitos(54, 57, cedente.Agencia())
                          .Texto(58, 58, cedente.AgenciaDigito, '0')
                          .Digitos(59, 70, cedente.Conta())
                          .Texto(71, 71, cedente.ContaDigito, '0')
                          .Literal(152, FormatarHora(remessa.GeradaEm.time(), u"hhnnss"))
                          .Literal(158, "00000108100000"));
    // The batch's 12-13 are blank in this bank's files.
    Registro lote(240);
    // The remittance's own number travels in this record, at 184 to 191, since the file header
    // holds a constant one.
    remessa.Adicionar(lote.Literal(1, remessa.Banco + "00011R01")
                          .Literal(14, "040")
                          .Literal(18, TipoDeInscricao(cedente))
                          .Digitos(19, 33, cedente.DigitosDoCNPJCPF())
                          .Literal(54, "0")
                          .Digitos(55, 58, cedente.Agencia())
                          .ComZeros(59, 59, cedente.AgenciaDigito)
                          .Digitos(60, 71, cedente.Conta())
                          .ComZeros(72, 72, cedente.ContaDigito)
                          .Texto(74, 103, cedente.Nome)
                          .Numero(184, 191, remessa.Numero, "número da remessa")
                          .Data(192, 199, remessa.GeradaEm.date())
                          .Zeros(200, 207));
}

void TVEVaBancoob::GerarRegistroTransacao240(const TVEVaTitulo& titulo, Remessa& remessa) const
{
    // Raised before the title's first segment is added. Only an empty portfolio is refused here;
    // which ones are valid is checked when the bar code's free field is built.
    if (titulo.Carteira().isEmpty())
        throw ErroDeBoleto("Carteira Inválida.\r\n", {Ajuste::Carteira});
    const TVEVaCedente& cedente = Cedente();
    const QLatin1StringView movimento(CodigoDe(comandos, titulo.OcorrenciaOriginal.Tipo, "01"));

    Registro segmentoP = remessa.Segmento('P', movimento);
    segmentoP.Literal(18, "0")
        .Digitos(19, 22, cedente.Agencia())
        .ComZeros(23, 23, cedente.AgenciaDigito)
        .Digitos(24, 35, cedente.Conta())
        .ComZeros(36, 36, cedente.ContaDigito);
    // The number is written only when the issuer prints the slips; otherwise positions 38 to 57
    // stay as the new segment has them.
    if (cedente.ResponEmissao == tbCliEmite) {
        const QString modalidade = cedente.Modalidade.trimmed();
        // Number 0000021 with digit 4 fills the ten positions as 0000000214. The seven digits so
        // land on 40 to 46, where the return is read, and the digit on 47. A blank modality goes
        // as "02".
        segmentoP.ComZeros(38, 47, NossoNumeroComDigito(titulo))
            .Literal(48, "01")
            .ComZeros(50, 51, modalidade.isEmpty() ? "02" : modalidade)
            .Literal(52, "4");
    }
    // A way of issuing that the table lacks goes as "1", the code of tbBancoEmite. A kind of
    // document other than DM leaves its two positions blank, and an acceptance other than atSim is
    // written "N".
    segmentoP.Texto(58, 58, titulo.Carteira())
        .Literal(59, "0")
        .Literal(61, CodigoDe(emissoes, cedente.ResponEmissao, "1"))
        .Literal(62, "2")
        .Texto(63, 77, titulo.NumeroDocumento)
        .Data(78, 85, titulo.Vencimento)
        .Valor(86, 100, titulo.ValorDocumento, "valor do documento")
        .Zeros(101, 105)
        .Literal(107, titulo.Especie() == "DM" ? "02" : "  ")
        .Literal(109, titulo.Aceite == atSim ? "A" : "N")
        .Data(110, 117, titulo.DataDocumento);
    // This array owns the characters that constData points to, so it has to live until the charges
    // are written.
    const QByteArray mora = CodigoDeMora(titulo).toLatin1();
    EscreverEncargos240(segmentoP, titulo, {mora.constData(), titulo.DataMoraJuros}, {"0", titulo.DataDesconto});
    EscreverProtesto240(segmentoP, "1", titulo.DiasAteOProtesto())
        .Texto(196, 220, titulo.SeuNumero)
        .Literal(224, "0")
        .Literal(228, "09")
        .Zeros(230, 239);
    remessa.Adicionar(segmentoP);

    const TVEVaSacado& sacado = titulo.Sacado;
    PagadorDoSegmentoQ pagador(sacado);
    // The guarantor's name is shortened to thirty characters before the common segment Q is built.
    pagador.nomeDoAvalista = pagador.nomeDoAvalista.left(30);
    remessa.Adicionar(SegmentoQ240(
        remessa.Segmento('Q', movimento), pagador,
        {.tipoDoSacado = TipoDePessoa240(sacado.Pessoa), .tipoDoAvalista = TipoDoAvalista240(sacado.SacadoAvalista)}));

    // Without a fine the code is "0", the amount is zero and the invalid QDate makes DataOuZeros
    // write zeros. With one, the fine runs from the date of the interest.
    const bool multa = titulo.PercentualMulta > 0;
    Registro segmentoR = remessa.Segmento('R', movimento);
    remessa.Adicionar(segmentoR.Literal(18, "0")
                          .Zeros(19, 65)
                          .Literal(66, multa ? "2" : "0")
                          .DataOuZeros(67, 74, multa ? titulo.DataMoraJuros : QDate())
                          .Valor(75, 89, multa ? titulo.PercentualMulta : 0.0, "multa")
                          .Texto(100, 139, LinhaDaMensagem(titulo, 0))
                          .Texto(140, 179, LinhaDaMensagem(titulo, 1))
                          .Zeros(200, 215)
                          .Literal(216, " ")
                          .Zeros(217, 228)
                          .Literal(231, "0"));

    // Little is filled in here, but the record must go out for every title: the trailer divides by
    // four segments.
    Registro segmentoS = remessa.Segmento('S', movimento);
    remessa.Adicionar(segmentoS.Literal(18, "3"));
}

void TVEVaBancoob::GerarRegistroTrailler240(Remessa& remessa) const
{
    // Three titles make 2 + 3 * 4 = 14 records, and (14 - 2) / 4 gives 3 again. The count is taken
    // before the batch trailer itself is added.
    constexpr int cabecalhos = 2, segmentosPorTitulo = 4;
    remessa.Adicionar(
        TrailerDoLote240(remessa)
            .Numero(24, 29, (remessa.Registros() - cabecalhos) / segmentosPorTitulo, "quantidade de títulos")
            .Zeros(30, 115));
    remessa.Adicionar(TrailerDoArquivo240(remessa).Zeros(30, 35));
}

// The account is checked even where the issuer is copied from the file.
void TVEVaBancoob::LerRetorno240(Retorno& retorno) const
{
    const LinhaDeRetorno& cabecalho = retorno.Cabecalho();
    if (cabecalho.Texto(1, 3) != "756")
        throw ErroDeBoleto(Boleto().NomeArqRetorno + "não é um arquivo de retorno do " + Nome);
    // The second line is the batch header, which holds the credit date and the issuer's
    // registration.
    const LinhaDeRetorno& lote = retorno.Linhas().at(1);
    const TVEVaCedente& atual = Cedente();
    const QString nome = cabecalho.Aparado(73, 102);
    const QString agencia = cabecalho.Aparado(53, 57);
    const QString conta = cabecalho.Aparado(63, 70) + cabecalho.Aparado(71, 71);
    retorno.NumeroArquivo = int(LerInteiro(cabecalho.Texto(158, 163)).value_or(0));
    retorno.DataArquivo = cabecalho.Data(144, 151);
    // A date of zeros or blanks leaves DataCreditoLanc as it was.
    if (LerInteiro(lote.Texto(200, 205)).value_or(0) != 0)
        retorno.DataCreditoLanc = lote.Data(200, 207);

    // When the issuer is to be copied, the file tells the kind of person; otherwise the kind
    // already set decides how many digits are compared.
    const TVEVaPessoa tipo =
        retorno.CopiaCedente() ? (lote.Letra(18) == '1' ? pFisica : pJuridica) : atual.TipoInscricao;
    // The field has fifteen positions: the last fourteen hold a CNPJ, the last eleven a CPF, and
    // the zeros in front are dropped.
    const QString inscricao = lote.Aparado(19, 33).right(tipo == pJuridica ? 14 : 11);
    if (!retorno.CopiaCedente()) {
        if (inscricao != SomenteNumeros(atual.CNPJCPF()))
            throw ErroDeBoleto("CNPJ\\CPF do arquivo inválido");
        const QString daConfig = SomenteNumeros(atual.Agencia());
        // Compared as numbers, so that zeros in front do not matter. The second test is needed
        // because two texts that are not numbers would both read as nothing and count as equal.
        if (LerInteiro(agencia) != LerInteiro(daConfig) || !LerInteiro(agencia))
            throw ErroDeBoleto(QString("Agencia do arquivo %1 inválida, config %2").arg(agencia, daConfig));
    }
    // The account and its digit are compared as one number: 0067890 with digit 1 matches 678901.
    const QString contaDaConfig = SomenteNumeros(QString(atual.Conta() + atual.ContaDigito));
    if (LerInteiro(conta) != LerInteiro(contaDaConfig) || !LerInteiro(conta))
        throw ErroDeBoleto(QString("Conta do arquivo %1 inválida, config %2").arg(conta, contaDaConfig));
    // Reached only once the checks above have passed, so a refused file does not change the
    // issuer.
    if (retorno.CopiaCedente()) {
        TVEVaCedente& cedente = retorno.Cedente();
        retorno.CopiarInscricao(tipo, inscricao);
        cedente.Nome = nome;
        cedente.SetAgencia(agencia);
        cedente.AgenciaDigito = "0";
        cedente.SetConta(cabecalho.Aparado(63, 70));
        cedente.ContaDigito = cabecalho.Aparado(71, 71);
        cedente.CodigoCedente = conta;
    }

    // The three functions take segments T, U and W, in that order.
    retorno.LerSegmentos(
        Retorno::Segmento::SoLetra,
        [&](const LinhaDeRetorno& linha, TVEVaTitulo& titulo) {
            linha.Preencher(titulo, camposDoSegmentoT);
            titulo.SeuNumero = linha.Aparado(106, 130);
            // Must be set before the reasons are read, since AnotarMotivo looks up their texts
            // under this kind.
            titulo.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(LerInteiro(linha.Texto(16, 17)).value_or(0)));
            // The century at 78 to 79 is skipped: 15082031 is read as 150831.
            titulo.Vencimento = LerData(QString(linha.Texto(74, 77) + linha.Texto(80, 81)), u"ddmmyy");
            titulo.SetCarteira(linha.Texto(58, 58));
            titulo.SetNossoNumero(linha.Texto(40, 46));
            // Five reasons of two characters each. Pairs of zeros or blanks are passed over, so
            // "0352000000" notes 03 and 52.
            for (int de = 214; de <= 222; de += 2) {
                if (LerInteiro(linha.Texto(de, de + 1)).value_or(0) != 0)
                    AnotarMotivo(titulo, titulo.OcorrenciaOriginal.Tipo, linha.Texto(de, de + 1));
            }
        },
        [](const LinhaDeRetorno& linha, TVEVaTitulo& titulo) { linha.Preencher(titulo, camposDoSegmentoU); },
        [&](const LinhaDeRetorno& linha, TVEVaTitulo& titulo) {
            // The kind comes from this line's own movement code, not from the title. Nothing is
            // filtered here: "00" is noted too, and a reason that is not a number raises.
            AnotarMotivo(titulo, CodOcorrenciaToTipo(int(LerInteiro(linha.Texto(16, 17)).value_or(0))),
                         linha.Texto(29, 30));
        });
}

void TVEVaBancoob::AnotarMotivo(TVEVaTitulo& titulo, TVEVaTipoOcorrencia tipo, const QString& codigo) const
{
    // The reason's text is looked up by number. The test comes before either list grows, so that
    // each code keeps its text at the same index.
    const std::optional<qint64> motivo = LerInteiro(codigo);
    if (!motivo)
        throw ErroDeBoleto(QString("O motivo \"%1\" do arquivo de retorno não é um número.").arg(codigo));
    titulo.MotivoRejeicaoComando << codigo;
    titulo.DescricaoMotivoRejeicaoComando << CodMotivoRejeicaoToDescricao(tipo, int(*motivo));
}

} // namespace velvora::boleto
