// Banestes' CNAB 400: the account in the header, a detail for each title, and the return.
#include "base/datas.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "boleto/bancos/banestes.h"
#include "boleto/boleto.h"
#include "boleto/cnab/cnab400.h"
#include "boleto/cnab/remessa.h"
#include "boleto/cnab/retorno.h"

namespace velvora::boleto {
namespace {

// Builds the Banestes header and detail records, and reads the return file into titles. The header
// comes from the shared CabecalhoDeRemessa400 with the account added, while the detail is laid out
// here column by column, with EscreverSacado400 filling the payer's part. On the way back,
// LerRetorno400 checks the bank, checks or copies the issuer, and then passes each detail to
// LerDetalhe400. That one fills the plain fields from camposDoDetalhe and converts the rest by
// hand.
constexpr Comando comandos[] = {
    {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaAlterarNumeroControle, "08"},
    {toRemessaProtestar, "09"},
    {toRemessaCancelarInstrucaoProtesto, "18"},
    {toRemessaCancelarInstrucaoProtestoBaixa, "20"},
    {toRemessaOutrasOcorrencias, "31"},
};

constexpr Codificado<TVEVaPessoa> pessoas[] = {{pFisica, "01"}, {pJuridica, "02"}, {pOutras, "99"}};
// The guarantor's kind has a single column, 93, with the tax number starting at 94, so the
// two-digit codes of pessoas would not fit.
constexpr Codificado<TVEVaPessoa> avalistas[] = {{pFisica, "1"}, {pJuridica, "2"}, {pOutras, "9"}};

// The species of a return, by the code's value, which the bank may give plus 20.
constexpr std::pair<int, const char*> especies[] = {{1, "DM"}, {2, "NP"},  {3, "NS"}, {4, "CS"},
                                                    {5, "RC"}, {10, "LC"}, {11, "DS"}};

// The title's amount is read from ten columns, 156 to 165, as many as the remittance gives it at
// 130 to 139. The other amounts take thirteen.
constexpr CampoDeRetorno camposDoDetalhe[] = {
    {38, 62, &TVEVaTitulo::SeuNumero},         {111, 116, &TVEVaTitulo::DataOcorrencia},
    {117, 126, &TVEVaTitulo::NumeroDocumento}, {147, 152, &TVEVaTitulo::Vencimento},
    {156, 165, &TVEVaTitulo::ValorDocumento},  {176, 188, &TVEVaTitulo::ValorDespesaCobranca},
    {215, 227, &TVEVaTitulo::ValorIOF},        {228, 240, &TVEVaTitulo::ValorAbatimento},
    {241, 253, &TVEVaTitulo::ValorDesconto},   {254, 266, &TVEVaTitulo::ValorRecebido},
    {267, 279, &TVEVaTitulo::ValorMoraJuros},  {280, 292, &TVEVaTitulo::ValorOutrosCreditos},
};

QString Conta(const TVEVaCedente& cedente)
{
    // Eleven is the width of both places the account goes to, columns 27 to 37 of the header and
    // 18 to 28 of the detail. Punctuation counts among the eleven, as it is removed after the cut.
    return SomenteNumeros(cedente.Conta().left(11).trimmed());
}

bool BancoEmite(TVEVaResponEmissao responsavel)
{
    return responsavel == tbBancoEmite || responsavel == tbBancoReemite;
}

// Fills the four columns 157 to 160 in one of two ways. A protest date after the due date takes
// all four and displaces both instructions: due on the 10th with protest on the 15th gives "P605".
// A protest date that is missing, or not later than the due date, leaves the two instructions in
// place.
QString Instrucoes(const TVEVaTitulo& titulo)
{
    if (titulo.DataProtesto.isValid() && titulo.DataProtesto > titulo.Vencimento) {
        const qint64 dias = titulo.Vencimento.daysTo(titulo.DataProtesto);
        // 99 days still fit, while 100 would make the text five characters long.
        if (dias > 99)
            throw ErroDeCampo(QString("O protesto de %1 dias não cabe nos dois dígitos do Banestes.").arg(dias));
        return "P6" + ZerosEsquerda(dias, 2);
    }
    return AjustarZeros(titulo.Instrucao1.trimmed(), 2) + AjustarZeros(titulo.Instrucao2.trimmed(), 2);
}

QString EspecieLida(const LinhaDeRetorno& linha)
{
    // Blank columns are answered before they are read as a number. They give "99", while a code
    // that the table lacks gives "DV".
    if (linha.Aparado(174, 175).isEmpty())
        return "99";
    const qint64 codigo = linha.Inteiro(174, 175);
    // Code 1 and code 21 both give "DM", and 11 and 31 both give "DS". The listed values end at
    // 11, so no value plus 20 meets another entry and the order of the table does not matter.
    for (const auto& [valor, especie] : especies) {
        if (codigo == valor || codigo == valor + 20)
            return especie;
    }
    return "DV";
}

} // namespace

void TVEVaBancoBanestes::GerarRegistroHeader400(Remessa& remessa) const
{
    Registro registro = CabecalhoDeRemessa400(*this, remessa);
    // LerRetorno400 takes the account from these same columns of the return's header.
    registro.ComZeros(27, 37, Conta(Cedente()));
    remessa.AdicionarNumerado(registro.EmMaiusculas());
}

void TVEVaBancoBanestes::GerarRegistroTransacao400(const TVEVaTitulo& titulo, Remessa& remessa) const
{
    const TVEVaCedente& cedente = Cedente();
    const TVEVaSacado& sacado = titulo.Sacado;
    const TVEVaSacadoAvalista& avalista = sacado.SacadoAvalista;
    const bool bancoEmite = BancoEmite(cedente.ResponEmissao);
    Registro detalhe(400);
    // The nosso número takes ten columns, eight digits and the two check digits. A guarantor
    // without a tax number is written as kind "0" whatever its Pessoa, a portfolio that is not a
    // number becomes 0, and an occurrence that comandos lacks goes as "01".
    detalhe.Literal(1, "1")
        .Literal(2, cedente.TipoInscricao == pFisica ? "01" : "02")
        .Digitos(4, 17, cedente.DigitosDoCNPJCPF())
        .ComZeros(18, 28, remessa.UmaVez<Conta>(cedente))
        .Texto(38, 62, titulo.SeuNumero)
        .Exato(63, 72, titulo.NossoNumero().left(8) + CalcularDigitoVerificador(titulo), "nosso número")
        .Literal(73, titulo.PercentualMulta > 0 ? "1" : "0")
        .Valor(74, 82, titulo.PercentualMulta, "multa")
        .Literal(89, "0000")
        .Literal(93, avalista.CNPJCPF.isEmpty() ? "0" : CodigoDe(avalistas, avalista.Pessoa, "9"))
        .Digitos(94, 107, avalista.CNPJCPF)
        .ComZeros(108, 108, QString::number(LerInteiro(titulo.Carteira().trimmed()).value_or(0)))
        .Literal(109, CodigoDe(comandos, titulo.OcorrenciaOriginal.Tipo, "01"))
        .Texto(111, 120, titulo.NumeroDocumento)
        .Data(121, 126, titulo.Vencimento)
        .Literal(127, "000")
        .Valor(130, 139, titulo.ValorDocumento, "valor do documento")
        .Literal(140, NumeroComTresDigitos())
        .Literal(143, bancoEmite ? "0000021" : "0050101")
        .Literal(150, titulo.Aceite == atSim ? "A" : "N")
        .Data(151, 156, titulo.DataDocumento)
        .Exato(157, 160, Instrucoes(titulo), "instruções")
        .Literal(161, titulo.ValorMoraJuros > 0 ? "0" : "9")
        .Valor(162, 173, titulo.ValorMoraJuros, "juros de mora")
        .DataOuZeros(174, 179, DesdeDoisMil(titulo.DataDesconto))
        .Valor(180, 192, titulo.ValorDesconto, "desconto")
        .Valor(193, 205, titulo.ValorIOF, "IOF")
        .Valor(206, 218, titulo.ValorAbatimento, "abatimento");
    // The chain above ends at column 218 and the one below resumes at 315; the payer's columns
    // between them are left to this call. Of the messages just the first goes into the record, and
    // value(0) gives an empty text when there is none.
    EscreverSacado400(detalhe, sacado,
                      {.tipo = CodigoDe(pessoas, sacado.Pessoa), .endereco = {sacado.Logradouro, sacado.Numero}})
        .Texto(315, 326, sacado.Bairro)
        .Digitos(327, 334, sacado.CEP)
        .Texto(335, 349, sacado.Cidade)
        .Texto(350, 351, sacado.UF)
        .Texto(352, 391, titulo.Mensagem.value(0))
        .Literal(392, "000");
    remessa.AdicionarNumerado(detalhe.EmMaiusculas());
}

void TVEVaBancoBanestes::LerRetorno400(Retorno& retorno) const
{
    const LinhaDeRetorno& cabecalho = retorno.Cabecalho();
    retorno.ExigirBanco();
    retorno.DataArquivo = cabecalho.Data(95, 100);
    const QString conta = cabecalho.Aparado(27, 37);

    // The issuer's tax number comes in each detail; the first one's is read.
    const bool temDetalhe = retorno.Linhas().size() > 2;
    // More than two lines means that something stands between header and trailer. In a file
    // without details this is the trailer, so what is read from it is used only under temDetalhe.
    const LinhaDeRetorno& detalhe = retorno.Linhas()[1];
    const TVEVaPessoa tipo = temDetalhe && detalhe.Inteiro(2, 3) == 1 ? pFisica : pJuridica;
    // The field has 14 columns, the length of a CNPJ. A CPF has 11 digits and sits at its right
    // end, columns 7 to 17.
    const QString inscricao = tipo == pFisica ? detalhe.Texto(7, 17) : detalhe.Texto(4, 17);
    if (!retorno.CopiaCedente()) {
        if (temDetalhe)
            retorno.ExigirInscricao(inscricao);
        // The file names no agency: the account alone identifies the issuer.
        retorno.ExigirConta(Cedente().Agencia(), conta);
    }
    // Reached in both modes, so the issuer's data is also written when it was only to be checked.
    // The checks must therefore stay above.
    TVEVaCedente& cedente = retorno.Cedente();
    cedente.Nome = cabecalho.Aparado(47, 76);
    if (temDetalhe)
        retorno.CopiarInscricao(tipo, inscricao);
    cedente.SetConta(conta);
    retorno.LerDetalhes("1", [&](const auto& linha, auto& titulo) { LerDetalhe400(retorno, linha, titulo); });
}

void TVEVaBancoBanestes::LerDetalhe400(const Retorno& retorno, const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const
{
    linha.Preencher(titulo, camposDoDetalhe);
    // The kind is set before the reasons are noted, because the reason tables are grouped by kind.
    titulo.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(linha.Inteiro(109, 110)));
    // Four pairs, starting at 378, 380, 382 and 384. A blank pair counts as "00", and "00" goes
    // straight into the list without passing through AnotarMotivo.
    for (int de = 378; de <= 384; de += 2) {
        const QString par = linha.Texto(de, de + 1) == "  " ? "00" : linha.Texto(de, de + 1);
        if (par == "00")
            titulo.MotivoRejeicaoComando << par;
        else
            retorno.AnotarMotivo(titulo, par);
    }
    titulo.EspecieDoc = EspecieLida(linha);
    // The first eight of the ten columns that the remittance writes; the two check digits at 71
    // and 72 are left out.
    titulo.SetNossoNumero(linha.Texto(63, 70));
    titulo.SetCarteira(linha.Texto(108, 108));
    // These are also the columns of DataOcorrencia, so the three dates agree. Zeros leave
    // DataCredito and DataBaixa unset here.
    if (linha.Inteiro(111, 116) != 0)
        titulo.DataCredito = titulo.DataBaixa = linha.Data(111, 116);
    titulo.CodigoLiquidacao = linha.Texto(83, 84);
}

} // namespace velvora::boleto
