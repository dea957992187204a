// Bradesco's CNAB 400: a detail for each title, followed by a record of its further message lines, and the
// return, whose reasons come as five pairs of digits.
#include "base/datas.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "boleto/bancos/bradesco.h"
#include "boleto/bancos/motivos_bradesco.h"
#include "boleto/boleto.h"
#include "boleto/cnab/cnab400.h"
#include "boleto/cnab/remessa.h"
#include "boleto/cnab/retorno.h"

namespace velvora::boleto {
namespace {

// Writes Bradesco's CNAB 400 remittance and reads its return. Each title becomes a type 1 detail,
// with a type 2 record right after it when the message has further lines; both share one account
// layout and one check digit. The return is read header first, then the issuer is copied or
// checked against the first detail, and only then are the titles read. This table serves the way
// back, from a remittance code to its type, while the detail takes its codes from
// comandosDoEstiloBradesco.
constexpr Comando ocorrenciasDeRemessa[] = {
    {toRemessaBaixar, "02"},
    {toRemessaProtestoFinsFalimentares, "03"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaAlterarControleParticipante, "07"},
    {toRemessaAlterarNumeroControle, "08"},
    {toRemessaProtestar, "09"},
    {toRemessaCancelarInstrucaoProtestoBaixa, "18"},
    {toRemessaCancelarInstrucaoProtesto, "19"},
    {toRemessaTransfCessaoCreditoIDProd10, "22"},
    {toRemessaTransferenciaCarteira, "23"},
    {toRemessaDevTransferenciaCarteira, "24"},
    {toRemessaOutrasOcorrencias, "31"},
    {toRemessaAcertarRateioCredito, "68"},
    {toRemessaCancelarRateioCredito, "69"},
};

constexpr Especie especies[] = {
    {u"DM", "01"}, {u"NP", "02"}, {u"NS", "03"}, {u"CS", "04"}, {u"ND", "11"}, {u"DS", "12"}, {u"OU", "99"},
};

constexpr Codificado<TVEVaPessoa> pessoas[] = {{pFisica, "01"}, {pJuridica, "02"}, {pOutras, "99"}};

// Occurrences whose first reason is noted even when it is zero.

// Portfolio, agency, account and its digit: the detail and the message record both identify the account so.
qint64 NumeroDaAgencia(const TVEVaCedente& cedente)
{
    // An agency without digits yields 0 instead of stopping the remittance.
    return LerInteiro(SomenteNumeros(cedente.Agencia())).value_or(0);
}

qint64 NumeroDaConta(const TVEVaCedente& cedente)
{
    return LerInteiro(SomenteNumeros(cedente.Conta())).value_or(0);
}

// Fills sixteen columns from de: three of portfolio, five of agency, seven of account and one of
// digit. From 22 that is 22-24, 25-29, 30-36 and 37; from 367 it ends at 382, just before the
// nosso número. Returns the same registro so that calls can be chained.
Registro& IdentificarConta(Registro& registro, int de, const TVEVaCedente& cedente, const TVEVaTitulo& titulo,
                           const Remessa& remessa)
{
    return registro.Numero(de, de + 2, LerInteiro(titulo.Carteira().trimmed()).value_or(0), "carteira")
        .Numero(de + 3, de + 7, remessa.UmaVez<NumeroDaAgencia>(cedente), "agência")
        .Numero(de + 8, de + 14, remessa.UmaVez<NumeroDaConta>(cedente), "conta")
        .Texto(de + 15, de + 15, cedente.ContaDigito);
}

// Gives the four digits of columns 157 to 160. A protest date after the due date wins over
// everything else, then occurrence "31", and only then the title's two instructions. A title due
// on 10 March with protest on 15 March gives "0605".
QString Instrucoes(const TVEVaTitulo& titulo, const QString& ocorrencia)
{
    if (titulo.DataProtesto.isValid() && titulo.DataProtesto > titulo.Vencimento) {
        const qint64 dias = titulo.Vencimento.daysTo(titulo.DataProtesto);
        // A hundred days would make five characters and no longer fit the four columns, so the
        // title is refused rather than cut.
        if (dias > 99)
            throw ErroDeCampo(QString("O protesto de %1 dias não cabe nos dois dígitos do Bradesco.").arg(dias));
        return "06" + ZerosEsquerda(dias, 2);
    }
    if (ocorrencia == "31")
        return QStringLiteral("9999");
    return AjustarZeros(titulo.Instrucao1.trimmed(), 2) + AjustarZeros(titulo.Instrucao2.trimmed(), 2);
}

// Lines 2 to 5 of the message, after the detail.
Registro RegistroDeMensagem(const TVEVaTitulo& titulo, const TVEVaCedente& cedente, const QString& digito,
                            const Remessa& remessa)
{
    Registro registro(400);
    registro.Literal(1, "2");
    for (int linha = 1; linha <= 4; ++linha)
        registro.Texto(2 + (linha - 1) * 80, 1 + linha * 80, titulo.Mensagem.value(linha));
    IdentificarConta(registro, 367, cedente, titulo, remessa);
    return registro.Exato(383, 393, titulo.NossoNumero(), "nosso número").Texto(394, 394, digito).EmMaiusculas();
}

} // namespace

TVEVaTipoOcorrencia TVEVaBancoBradesco::CodOcorrenciaToTipoRemessa(int codigo) const
{
    // The table's keys are two-digit texts, so 2 is looked up as "02" and gives toRemessaBaixar. A
    // code without a row, such as 1, counts as a registration.
    return ValorDe(ocorrenciasDeRemessa, ZerosEsquerda(codigo, 2)).value_or(toRemessaRegistrar);
}

void TVEVaBancoBradesco::GerarRegistroHeader400(Remessa& remessa) const
{
    Registro registro = CabecalhoDeRemessa400(*this, remessa);
    // The issuer's code occupies twenty columns here, the same width and place that LerRetorno400
    // compares in the return's header.
    registro.ComZeros(27, 46, Cedente().CodigoCedente.trimmed())
        .Literal(109, "MX")
        .Numero(111, 117, remessa.Numero, "número da remessa");
    remessa.AdicionarNumerado(registro.EmMaiusculas());
}

void TVEVaBancoBradesco::GerarRegistroTransacao400(const TVEVaTitulo& titulo, Remessa& remessa) const
{
    const TVEVaCedente& cedente = Cedente();
    const bool bancoEmite = cedente.ResponEmissao == tbBancoEmite;
    // When the bank issues the slip, the detail carries eleven zeros in place of the title's own
    // number.
    const QString numero = bancoEmite ? QString(TamanhoMaximoNossoNum, '0') : titulo.NossoNumero();
    // Zero also stands for the digit when the number is empty, unless the client issues the slip;
    // in that case the digit is calculated even so.
    const bool semDigito = bancoEmite || (cedente.ResponEmissao != tbCliEmite && titulo.NossoNumero().isEmpty());
    const QString digito = semDigito ? "0" : CalcularDigitoVerificador(titulo);
    // A type without a row in the command table is sent as "01".
    const QString ocorrencia = CodigoDe(comandosDoEstiloBradesco, titulo.OcorrenciaOriginal.Tipo, "01");
    // Empty when the kind has no row; columns 148 to 149 then receive the title's own text instead
    // of a code.
    const char* const especie = CodigoDe(especies, titulo.Especie().trimmed());

    Registro detalhe(400);
    detalhe.Literal(1, "1").Zeros(2, 21);
    IdentificarConta(detalhe, 22, cedente, titulo, remessa)
        .Texto(38, 62, titulo.SeuNumero)
        .Zeros(63, 65)
        .Literal(66, titulo.PercentualMulta > 0 ? "2" : "0")
        .Valor(67, 70, titulo.PercentualMulta, "multa")
        .ComZeros(71, 81, numero)
        .Texto(82, 82, digito)
        .Valor(83, 92, titulo.ValorDescontoAntDia, "desconto por dia de antecipação")
        .Literal(93, cedente.ResponEmissao == tbCliEmite ? "2" : "1")
        .Literal(106, "2")
        .Literal(109, ocorrencia)
        .Texto(111, 120, titulo.NumeroDocumento)
        .Data(121, 126, titulo.Vencimento)
        .Valor(127, 139, titulo.ValorDocumento, "valor do documento")
        .Zeros(140, 147)
        .Texto(148, 149, *especie ? QAnyStringView(especie) : QAnyStringView(titulo.Especie()))
        .Literal(150, "N")
        .Data(151, 156, titulo.DataDocumento)
        .Exato(157, 160, Instrucoes(titulo, ocorrencia), "instruções");
    EscreverValores400(detalhe, titulo, DesdeDoisMil(titulo.DataDesconto));
    EscreverSacado400(detalhe, titulo.Sacado,
                      {.tipo = CodigoDe(pessoas, titulo.Sacado.Pessoa),
                       .endereco = {titulo.Sacado.Logradouro, u" ", titulo.Sacado.Numero, u" ", titulo.Sacado.Bairro,
                                    u" ", titulo.Sacado.Cidade, u" ", titulo.Sacado.UF}})
        .Digitos(327, 334, titulo.Sacado.CEP)
        .Texto(335, 394, titulo.Mensagem.value(0));
    remessa.AdicionarNumerado(detalhe.EmMaiusculas());
    if (titulo.Mensagem.size() >= 2)
        remessa.AdicionarNumerado(RegistroDeMensagem(titulo, cedente, digito, remessa));
}

void TVEVaBancoBradesco::LerRetorno400(Retorno& retorno) const
{
    const LinhaDeRetorno& cabecalho = retorno.Cabecalho();
    LerCabecalho400(retorno, 109, 113);
    retorno.DataCreditoLanc = cabecalho.Data(380, 385);
    const QString codigoDaEmpresa = cabecalho.Aparado(27, 46);

    // The issuer's account and tax number come in each detail; the first one's are read.
    const bool temDetalhe = retorno.Linhas().size() > 2;
    // More than two lines means that something stands between the header and the last line, so
    // index 1 can be read as a detail.
    if (temDetalhe) {
        const LinhaDeRetorno& detalhe = retorno.Linhas()[1];
        const qint64 inscricao = detalhe.Inteiro(2, 3);
        // Both 1 and 11 mark a natural person; other values, zero included, are taken as a
        // company.
        const TVEVaPessoa tipo = inscricao == 1 || inscricao == 11 ? pFisica : pJuridica;
        const QString agencia = detalhe.Aparado(26, 29);
        const QString conta = detalhe.Aparado(30, 36);
        if (retorno.CopiaCedente()) {
            TVEVaCedente& cedente = retorno.Cedente();
            try {
                // A person's number is the last eleven of the fourteen columns, 7 to 17; a
                // company's uses them all, from 4.
                retorno.CopiarInscricao(tipo, tipo == pFisica ? detalhe.Texto(7, 17) : detalhe.Texto(4, 17));
            } catch (const ErroDeBoleto&) {
                cedente.TipoInscricao = tipo; // a number that does not validate leaves the one there was
            }
            cedente.CodigoCedente = codigoDaEmpresa;
            cedente.Nome = cabecalho.Aparado(47, 76);
            cedente.SetAgencia(agencia);
            // No agency digit is read from the file, so a fixed one replaces whatever the issuer
            // had before.
            cedente.AgenciaDigito = "0";
            cedente.SetConta(conta);
            cedente.ContaDigito = detalhe.Texto(37, 37);
        } else {
            // The comparison is of texts, so the issuer's code is padded to the header's width
            // first: "4567" is compared as sixteen zeros followed by 4567. A mismatch throws
            // before any title is read.
            if (codigoDaEmpresa != ZerosEsquerda(Cedente().CodigoCedente, 20))
                throw ErroDeBoleto("Código da Empresa do arquivo inválido");
            retorno.ExigirConta(agencia, conta);
            // Reached only after both checks, so a file of another issuer leaves the type
            // untouched.
            retorno.Cedente().TipoInscricao = tipo;
        }
    } else if (!retorno.CopiaCedente() && codigoDaEmpresa != ZerosEsquerda(Cedente().CodigoCedente, 20)) {
        // With no detail there is no agency or account to compare, and the company code is the
        // only check left.
        throw ErroDeBoleto("Código da Empresa do arquivo inválido");
    }
    retorno.LerDetalhes("1", [&](const auto& linha, auto& titulo) { LerDetalhe400(retorno, linha, titulo); });
}

void TVEVaBancoBradesco::LerDetalhe400(const Retorno& retorno, const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const
{
    linha.Preencher(titulo, camposDoDetalheDoEstiloBradesco);
    titulo.SetCarteira(linha.Texto(22, 24));
    titulo.SetNossoNumero(linha.Texto(71, 81));
    const int ocorrencia = int(linha.Inteiro(109, 110));
    // The type is stored before the reasons are read, because the reader below receives the title
    // as well as the raw code.
    titulo.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(ocorrencia);

    LerMotivosDoEstiloBradesco(retorno, linha, titulo, ocorrencia);
}

} // namespace velvora::boleto
