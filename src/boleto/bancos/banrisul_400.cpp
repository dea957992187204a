// Banrisul's CNAB 400: agency and issuer code in the header, a detail for each title, a trailer with their
// total, and the return.
#include "base/arredondamento.h"
#include "base/datas.h"
#include "base/texto.h"
#include "boleto/asbace.h"
#include "boleto/bancos/banrisul.h"
#include "boleto/boleto.h"
#include "boleto/cnab/remessa.h"
#include "boleto/cnab/retorno.h"

namespace velvora::boleto {
namespace {

// The detail sends "01" for a type that has no entry here. The table is separate from the CNAB 240
// one because the two layouts do not share every code.
constexpr Comando comandos[] = {
    {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaProtestar, "09"},
    {toRemessaSustarProtesto, "10"},
    {toRemessaAlterarNumeroDiasProtesto, "16"},
};

// Slips issued by the client and those the bank does not reissue share "08", which is also what
// the detail falls back on.
constexpr Codificado<TVEVaResponEmissao> emissoes[] = {
    {tbCliEmite, "08"}, {tbBancoEmite, "06"}, {tbBancoReemite, "04"}, {tbBancoNaoReemite, "08"}};
constexpr Codificado<TVEVaPessoa> pessoas[] = {{pFisica, "01"}, {pJuridica, "02"}, {pOutras, "99"}};
// Any other kind of title goes as "1", the value the detail passes as default.
constexpr Codificado<TVEVaCaracTitulo> carteiras[] = {{tcVinculada, "C"}, {tcVendor, "F"}};

// The due date and the title's credit date are left out of this table because they may come as
// zeros; LerDetalhe400 reads them through DataSeHouver.
constexpr CampoDeRetorno camposDoDetalhe[] = {
    {117, 126, &TVEVaTitulo::SeuNumero},
    {117, 126, &TVEVaTitulo::NumeroDocumento},
    {153, 165, &TVEVaTitulo::ValorDocumento},
    {228, 240, &TVEVaTitulo::ValorAbatimento},
    {241, 253, &TVEVaTitulo::ValorDesconto},
    {254, 266, &TVEVaTitulo::ValorRecebido},
    {267, 279, &TVEVaTitulo::ValorMoraJuros},
    {280, 292, &TVEVaTitulo::ValorOutrosCreditos},
    {176, 188, &TVEVaTitulo::ValorDespesaCobranca},
    {189, 201, &TVEVaTitulo::ValorOutrasDespesas},
    {111, 116, &TVEVaTitulo::DataOcorrencia},
};

// Occurrences whose records carry the bank's reasons.
constexpr int comMotivos[] = {3, 16, 18};

// Agency and issuer code, as header and detail carry them.
QString Beneficiario(const TVEVaCedente& cedente)
{
    // Four characters of agency and nine of issuer code make the thirteen that the Exato fields
    // take: "0123" and "123456789" give "0123123456789".
    return ZerosEsquerda(cedente.Agencia().trimmed().left(4) + SomenteNumeros(cedente.CodigoCedente), 13);
}

// A protest date after the due date asks for protest; without one, the title is not to be protested.
QString Instrucao1(const TVEVaTitulo& titulo)
{
    // The title's own first instruction counts only with a protest date after the due date, and
    // "09" stands in when it is blank. A date equal to the due date still gives "23", whatever the
    // title says.
    if (titulo.DataProtesto.isValid() && titulo.DataProtesto > titulo.Vencimento)
        return titulo.Instrucao1.trimmed().isEmpty() ? "09" : titulo.Instrucao1.trimmed();
    return QStringLiteral("23");
}

QString Instrucao2(const TVEVaTitulo& titulo)
{
    const QString instrucao = titulo.Instrucao2.trimmed();
    // An instruction given by the title wins over the fine; "18" is sent only when it is blank and
    // there is a fine. With neither, the field stays empty.
    return instrucao.isEmpty() && titulo.PercentualMulta > 0 ? "18" : instrucao;
}

// A date of the return, where six digits that are zeros or no number mean none.
QDate DataSeHouver(const LinhaDeRetorno& linha, int de)
{
    // Six columns, as in 147 to 152: "000000" gives a null date, while "150324" is read as a date.
    return linha.Inteiro(de, de + 5) != 0 ? linha.Data(de, de + 5) : QDate();
}

} // namespace

void TVEVaBanrisul::GerarRegistroHeader400(Remessa& remessa) const
{
    // The header starts the sum that GerarRegistroTransacao400 feeds and GerarRegistroTrailler400
    // writes, so the three must run in that order. Without this reset, a second remittance from
    // the same object would also carry the first one's total. Being shared state, total_ does not
    // allow two remittances to be written at once.
    total_ = 0;
    Registro registro(400);
    registro.Literal(1, "01REMESSA")
        .Exato(27, 39, Beneficiario(Cedente()), "agência e código do cedente")
        .Texto(47, 76, Cedente().Nome)
        .Literal(77, NumeroComTresDigitos() + "BANRISUL")
        .Data(95, 100, remessa.GeradaEm.date());
    remessa.AdicionarNumerado(registro.EmMaiusculas());
}

void TVEVaBanrisul::GerarRegistroTransacao400(const TVEVaTitulo& titulo, Remessa& remessa) const
{
    const TVEVaCedente& cedente = Cedente();
    const TVEVaSacado& sacado = titulo.Sacado;
    const QString numero = titulo.NossoNumero();
    // The field at 63 holds eight digits and the key's two, the same 63 to 72 that LerDetalhe400
    // reads back. A longer number would run past it, so the title stops here, before its record
    // exists.
    if (numero.size() > 8)
        throw ErroDeCampo(QString("O nosso número %1 excede os 8 dígitos do Banrisul.").arg(numero));
    // A title without an interest code is sent with "0" at 161.
    const QString mora = titulo.CodigoMora().trimmed().isEmpty() ? "0" : titulo.CodigoMora().trimmed();
    Registro detalhe(400);
    detalhe.Literal(1, "1")
        .Exato(18, 30, remessa.UmaVez<Beneficiario>(cedente), "agência e código do cedente")
        .Literal(63, numero.leftJustified(8, '0') + CalculaDigitosChaveASBACE(numero))
        .Literal(108, CodigoDe(carteiras, titulo.CaracTitulo, "1"))
        .Literal(109, CodigoDe(comandos, titulo.OcorrenciaOriginal.Tipo, "01"))
        .Texto(111, 120, titulo.NumeroDocumento)
        .Data(121, 126, titulo.Vencimento)
        .Valor(127, 139, titulo.ValorDocumento, "valor do documento")
        .Literal(140, NumeroComTresDigitos())
        .Literal(148, CodigoDe(emissoes, cedente.ResponEmissao, "08"))
        .Literal(150, titulo.Aceite == atSim ? "A" : "N")
        .Data(151, 156, titulo.DataDocumento)
        .ADireita(157, 158, Instrucao1(titulo))
        .ADireita(159, 160, Instrucao2(titulo))
        .Texto(161, 161, mora)
        .Valor(162, 173, titulo.ValorMoraJuros, "juros de mora");
    // Without a discount date, columns 174 to 179 are not written at all; the discount amount
    // after them is written in either case.
    if (titulo.DataDesconto.isValid())
        detalhe.Data(174, 179, titulo.DataDesconto);
    // The days of interest at 325 and of protest at 370 are both counted from the due date, and
    // "00" at either means none. More than 99 throws here, before the record is added.
    detalhe.Valor(180, 192, titulo.ValorDesconto, "desconto")
        .Valor(193, 205, titulo.ValorIOF, "IOF")
        .Valor(206, 218, titulo.ValorAbatimento, "abatimento")
        .Literal(219, CodigoDe(pessoas, sacado.Pessoa, "99"))
        .Digitos(221, 234, sacado.CNPJCPF)
        .Texto(235, 269, sacado.NomeSacado)
        .Texto(275, 314, {sacado.Logradouro, u" ", sacado.Numero, u" ", sacado.Complemento})
        .Numero(322, 324, Escalar(titulo.PercentualMulta, 1), "percentual de multa")
        .Literal(325, DiasAposVencimento(titulo, titulo.DataMoraJuros, "juros"))
        .Digitos(327, 334, sacado.CEP, Lado::Direita, '0')
        .Texto(335, 349, sacado.Cidade)
        .Texto(350, 351, sacado.UF)
        .Literal(352, "0000")
        .Literal(357, "0000000000000")
        .Literal(370, DiasAposVencimento(titulo, titulo.DataProtesto, "protesto"));
    remessa.AdicionarNumerado(detalhe.EmMaiusculas());
    // Added after the record is in the remittance, so a title that threw above does not count in
    // the trailer's total.
    total_ += titulo.ValorDocumento;
}

void TVEVaBanrisul::GerarRegistroTrailler400(Remessa& remessa) const
{
    // Valid only after the last title, since total_ holds the sum of the details written so far.
    remessa.AdicionarNumerado(Registro(400).Literal(1, "9").Valor(28, 40, total_, "total da remessa"));
}

void TVEVaBanrisul::LerRetorno400(Retorno& retorno) const
{
    const LinhaDeRetorno& cabecalho = retorno.Cabecalho();
    retorno.ExigirBanco();
    const QString agencia = cabecalho.Aparado(27, 30);
    // These nine columns are where the remittance's header puts the issuer code, after the four of
    // the agency. What is called the account here is therefore compared along with CodigoCedente,
    // and later stored with SetConta.
    const QString conta = cabecalho.Aparado(31, 39);
    retorno.NumeroArquivo = int(cabecalho.Inteiro(386, 394));
    retorno.DataArquivo = cabecalho.Data(95, 100);
    // The check runs before the file's own agency and account are put into the return's issuer
    // below.
    if (!retorno.CopiaCedente())
        retorno.ExigirConta(agencia, conta, Cedente().CodigoCedente);

    // The fields that this header does not supply are emptied, so that no inscription, agreement
    // or check digit from before stays beside the agency and account of the file.
    TVEVaCedente& cedente = retorno.Cedente();
    cedente.Nome = cabecalho.Aparado(47, 76);
    cedente.SetCNPJCPF({});
    cedente.Convenio.clear();
    cedente.SetAgencia(agencia);
    cedente.AgenciaDigito.clear();
    cedente.SetConta(conta);
    cedente.ContaDigito.clear();
    retorno.LerDetalhes("1", [&](const auto& linha, auto& titulo) { LerDetalhe400(linha, titulo); });
}

// The return's nosso número carries its two digits: ten characters, which the title takes as they come.
void TVEVaBanrisul::LerDetalhe400(const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const
{
    // SequenciaDoTitulo later drops the last two of these ten characters to get back to the number
    // sent.
    titulo.SetNossoNumeroSemLimite(linha.Texto(63, 72));
    linha.Preencher(titulo, camposDoDetalhe);
    titulo.Vencimento = DataSeHouver(linha, 147);
    titulo.DataCredito = DataSeHouver(linha, 296);
    const int ocorrencia = int(linha.Inteiro(109, 110));
    titulo.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(ocorrencia);
    // The type is already set when this returns, so an occurrence outside the list is still
    // recognised and merely has no reasons. For occurrence 3 the reasons are read from 383 on.
    if (std::ranges::count(comMotivos, ocorrencia) == 0)
        return;
    LerMotivos(linha, 383, titulo);
}

// Five codes of two characters; two blanks are none.
void TVEVaBanrisul::LerMotivos(const LinhaDeRetorno& linha, int de, TVEVaTitulo& titulo) const
{
    // From 383, ate is 392 and the codes start at 383, 385, 387, 389 and 391; the next start, 393,
    // ends the loop. A blank code is skipped, not taken as the end, so one after it is still read.
    for (const int ate = de + 9; de < ate; de += 2) {
        const QString codigo = linha.Texto(de, de + 1);
        if (codigo == "  ")
            continue;
        // Code and description are appended together, which keeps the two lists in step by index.
        titulo.MotivoRejeicaoComando << codigo;
        titulo.DescricaoMotivoRejeicaoComando << CodMotivoTextoToDescricao(titulo.OcorrenciaOriginal.Tipo, codigo);
    }
}

} // namespace velvora::boleto
