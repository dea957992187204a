// Itaú's CNAB 400: a detail for each title with its fine or message record, and the return.
#include "base/datas.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "boleto/bancos/itau.h"
#include "boleto/boleto.h"
#include "boleto/cnab/cnab400.h"
#include "boleto/cnab/remessa.h"
#include "boleto/cnab/retorno.h"

#include <string>

namespace velvora::boleto {
namespace {

// Builds Itaú's 400-column remittance and reads the return back into titles.
// GerarRegistroTransacao400 takes one of two paths by portfolio: record "61" and, with a message,
// "62", or record "1" and, with a fine, "22". Records are filled column by column and added to the
// Remessa in the order of the calls, so the header comes first. LerRetorno400 deals with the
// issuer, from the header and the first detail, before LerDetalhe400 fills the titles. Which
// columns hold a title's reasons depends on its occurrence, so that is worked out first.
constexpr Comando comandos[] = {
    {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaProtestar, "09"},
    {toRemessaSustarProtesto, "18"},
    {toRemessaAlterarSeuNumero, "08"},
    {toRemessaAlterarUsoEmpresa, "07"},
    {toRemessaNaoProtestar, "10"},
    {toRemessaProtestoFinsFalimentares, "11"},
    {toRemessaBaixaporPagtoDiretoCedente, "34"},
    {toRemessaCancelarInstrucao, "35"},
    {toRemessaAlterarVencSustarProtesto, "37"},
    {toRemessaCedenteDiscordaSacado, "38"},
    {toRemessaCedenteSolicitaDispensaJuros, "47"},
    {toRemessaOutrasAlteracoes, "31"},
};

// DV goes out as "99", and especiesLidas has no row for 99, so on the way back the fallback in
// EspecieLida gives "DV" again.
constexpr Especie especies[] = {
    {u"DM", "01"}, {u"NP", "02"}, {u"NS", "03"}, {u"ME", "04"}, {u"RC", "05"}, {u"CT", "06"}, {u"CS", "07"},
    {u"DS", "08"}, {u"LC", "09"}, {u"ND", "13"}, {u"DD", "15"}, {u"EC", "16"}, {u"PS", "17"}, {u"DV", "99"},
};

constexpr Codificado<TVEVaPessoa> pessoas[] = {{pFisica, "01"}, {pJuridica, "02"}, {pOutras, "99"}};

// Portfolios whose titles go in records "61" and "62".
constexpr QStringView carteirasDeRegistro61[] = {u"102", u"103", u"107", u"172", u"173", u"196"};

// Where the reasons of an occurrence come as one code of four digits.
constexpr TVEVaTipoOcorrencia comMotivoDeQuatroDigitos[] = {toRetornoAlegacaoDoSacado, toRetornoInstrucaoCancelada,
                                                            toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente};

// Positions count from 1, both ends included; dates take six columns and amounts thirteen, as
// 153-165 does. LerDetalhe400 sets by itself the fields that need a setter, a lookup or a test.
constexpr CampoDeRetorno camposDoDetalhe[] = {
    {38, 62, &TVEVaTitulo::SeuNumero},         {111, 116, &TVEVaTitulo::DataOcorrencia},
    {117, 126, &TVEVaTitulo::NumeroDocumento}, {147, 152, &TVEVaTitulo::Vencimento},
    {153, 165, &TVEVaTitulo::ValorDocumento},  {176, 188, &TVEVaTitulo::ValorDespesaCobranca},
    {215, 227, &TVEVaTitulo::ValorIOF},        {228, 240, &TVEVaTitulo::ValorAbatimento},
    {241, 253, &TVEVaTitulo::ValorDesconto},   {254, 266, &TVEVaTitulo::ValorRecebido},
    {267, 279, &TVEVaTitulo::ValorMoraJuros},  {280, 292, &TVEVaTitulo::ValorOutrosCreditos},
    {296, 301, &TVEVaTitulo::DataCredito},
};

constexpr std::pair<int, const char*> especiesLidas[] = {
    {1, "DM"}, {2, "NP"}, {3, "NS"},  {4, "ME"},  {5, "RC"},  {6, "CT"},  {7, "CS"},
    {8, "DS"}, {9, "LC"}, {13, "ND"}, {15, "DD"}, {16, "EC"}, {17, "PS"},
};

// Agency, "00", account and its digit: header and details identify the account so.
Registro& IdentificarConta(Registro& registro, int de, const TVEVaCedente& cedente)
{
    // With de = 27, as in the header, the agency lands on 27-30, "00" on 31-32, the account on
    // 33-37 and the digit on 38, the columns that LerRetorno400 reads back. The block is twelve
    // columns wide, so after de = 3 the next field starts at 15.
    return registro.Digitos(de, de + 3, cedente.Agencia())
        .Literal(de + 4, "00")
        .Digitos(de + 6, de + 10, cedente.Conta())
        .Texto(de + 11, de + 11, cedente.ContaDigito, '0');
}

QDate DataSeHouverValor(Currency valor, QDate data)
{
    // A date with no amount behind it becomes a null QDate, so that a leftover discount or
    // interest date is not sent when the amount is zero.
    return valor > 0 ? data : QDate();
}

QString EspecieLida(const LinhaDeRetorno& linha)
{
    // Blank columns are told apart from an unlisted code: blank gives "99", 13 gives "ND", and 14,
    // which has no row, gives "DV".
    if (linha.Aparado(174, 175).isEmpty())
        return "99";
    const qint64 codigo = linha.Inteiro(174, 175);
    const auto especie = std::ranges::find(especiesLidas, codigo, &std::pair<int, const char*>::first);
    return especie == std::end(especiesLidas) ? "DV" : especie->second;
}

} // namespace

void TVEVaBancoItau::GerarRegistroHeader400(Remessa& remessa) const
{
    Registro registro = CabecalhoDeRemessa400(*this, remessa);
    IdentificarConta(registro, 27, Cedente());
    remessa.AdicionarNumerado(registro.EmMaiusculas());
}

void TVEVaBancoItau::GerarRegistroTransacao400(const TVEVaTitulo& titulo, Remessa& remessa) const
{
    const TVEVaCedente& cedente = Cedente();
    const TVEVaSacado& sacado = titulo.Sacado;
    // Two digits and a letter fill one field of three columns, 61-63 or 148-150: kind DM with
    // acceptance gives "01A", an unlisted kind without it "00N". The string is a named local, so
    // the pointer from c_str() stays valid on both paths.
    const std::string especieEAceite =
        std::string(CodigoDe(especies, titulo.Especie().trimmed(), "00")) + (titulo.Aceite == atSim ? 'A' : 'N');
    const char* const tipoDoSacado = CodigoDe(pessoas, sacado.Pessoa);

    if (std::ranges::count(carteirasDeRegistro61, QStringView(titulo.Carteira().trimmed())) > 0) {
        const QString campo = MontarCampoNossoNumero(titulo);
        Registro detalhe(400);
        detalhe.Literal(1, "61");
        IdentificarConta(detalhe, 3, cedente)
            .Texto(15, 17, titulo.Carteira())
            .ComZeros(18, 25, titulo.NossoNumero())
            .Literal(26, campo.right(1))
            .Literal(27, "0R$")
            .Valor(32, 44, titulo.ValorDocumento, "valor do documento")
            .Texto(45, 54, titulo.SeuNumero)
            .Data(55, 60, titulo.Vencimento)
            .Literal(61, especieEAceite.c_str())
            .Data(64, 69, titulo.DataDocumento)
            .Literal(70, tipoDoSacado)
            .Digitos(72, 86, sacado.CNPJCPF)
            .Texto(87, 116, sacado.NomeSacado)
            .Texto(126, 165, {sacado.Logradouro, u" ", sacado.Numero, u" ", sacado.Complemento})
            .Texto(166, 177, sacado.Bairro)
            .Digitos(178, 185, sacado.CEP)
            .Texto(186, 200, sacado.Cidade)
            .Texto(201, 202, sacado.UF)
            .Texto(203, 232, sacado.SacadoAvalista.NomeAvalista)
            .Texto(237, 291, TextoLimpo(titulo.LocalPagamento))
            .Literal(347, "01")
            .Digitos(349, 363, sacado.SacadoAvalista.CNPJCPF);
        remessa.AdicionarNumerado(detalhe.EmMaiusculas());
        if (!titulo.Mensagem.isEmpty()) {
            Registro mensagem(400);
            mensagem.Literal(1, "62");
            // Five texts of 69 columns fill 3-71, 72-140, 141-209, 210-278 and 279-347. value()
            // gives an empty string past the end of a shorter message, and lines after the fifth
            // are not sent.
            for (int linha = 0; linha < 5; ++linha)
                mensagem.Texto(3 + linha * 69, 71 + linha * 69, titulo.Mensagem.value(linha));
            remessa.AdicionarNumerado(mensagem.EmMaiusculas());
        }
        // Titles of these portfolios end here, with neither a record "1" nor a "22".
        return;
    }

    Registro detalhe(400);
    detalhe.Literal(1, "1")
        .Literal(2, cedente.TipoInscricao == pFisica ? "01" : "02")
        .Digitos(4, 17, cedente.DigitosDoCNPJCPF());
    IdentificarConta(detalhe, 18, cedente)
        .Literal(34, "0000")
        .Texto(38, 62, titulo.SeuNumero)
        .ComZeros(63, 70, titulo.NossoNumero())
        .Zeros(71, 83)
        .Texto(84, 86, titulo.Carteira())
        .Literal(108, "I")
        .Literal(109, CodigoDe(comandos, titulo.OcorrenciaOriginal.Tipo, "01"))
        .Texto(111, 120, titulo.NumeroDocumento)
        .Data(121, 126, titulo.Vencimento)
        .Valor(127, 139, titulo.ValorDocumento, "valor do documento")
        .Literal(140, NumeroComTresDigitos())
        .Zeros(143, 147)
        .Literal(148, especieEAceite.c_str())
        .Data(151, 156, titulo.DataDocumento)
        .ComZeros(157, 158, titulo.Instrucao1.trimmed())
        .ComZeros(159, 160, titulo.Instrucao2.trimmed());
    EscreverValores400(detalhe, titulo, DataSeHouverValor(titulo.ValorDesconto, titulo.DataDesconto));
    EscreverSacado400(detalhe, sacado,
                      {.tipo = tipoDoSacado,
                       .larguraDoNome = 30,
                       .endereco = {sacado.Logradouro, u" ", sacado.Numero, u" ", sacado.Complemento}})
        .Texto(315, 326, sacado.Bairro)
        .Digitos(327, 334, sacado.CEP)
        .Texto(335, 349, sacado.Cidade)
        .Texto(350, 351, sacado.UF)
        .Texto(352, 381, sacado.SacadoAvalista.NomeAvalista)
        .DataOuZeros(386, 391, DataSeHouverValor(titulo.ValorMoraJuros, titulo.DataMoraJuros))
        .Numero(392, 393, titulo.DiasAteOProtesto(), "dias para protesto");
    // The detail has to go in before its fine record, which carries no number of the title and so
    // belongs to it by position.
    remessa.AdicionarNumerado(detalhe.EmMaiusculas());

    // Without a date of its own the fine runs from the day after the due date.
    if (titulo.PercentualMulta > 0) {
        // The start date takes eight columns here, against six in the other records. The record
        // has no free text, so it goes in without EmMaiusculas.
        Registro multa(400);
        multa.Literal(1, "22").Data(3, 10, titulo.InicioDaMulta()).Valor(11, 23, titulo.PercentualMulta, "multa");
        remessa.AdicionarNumerado(multa);
    }
}

void TVEVaBancoItau::LerRetorno400(Retorno& retorno) const
{
    const LinhaDeRetorno& cabecalho = retorno.Cabecalho();
    LerCabecalho400(retorno, 109, 113);
    retorno.DataCreditoLanc = cabecalho.Data(114, 119);
    const QString agencia = cabecalho.Aparado(27, 30);
    const QString conta = cabecalho.Aparado(33, 37);

    // The issuer's tax number comes in each detail; the first one's is read.
    const bool temDetalhe = retorno.Linhas().size() > 2;
    const LinhaDeRetorno& detalhe = retorno.Linhas()[1];
    const TVEVaPessoa tipo = temDetalhe && detalhe.Inteiro(2, 3) == 1 ? pFisica : pJuridica;
    // A CPF has eleven digits and a CNPJ fourteen; within columns 4-17 the CPF stands at the
    // right, so it starts at 7.
    const QString inscricao = tipo == pFisica ? detalhe.Texto(7, 17) : detalhe.Texto(4, 17);
    // Unless the issuer is to be copied, the file has to match it. The checks come before the
    // assignments below, which replace the issuer's agency and account with the file's and would
    // leave nothing to compare.
    if (!retorno.CopiaCedente()) {
        if (temDetalhe)
            retorno.ExigirInscricao(inscricao);
        retorno.ExigirConta(agencia, conta);
    }
    TVEVaCedente& cedente = retorno.Cedente();
    if (temDetalhe)
        retorno.CopiarInscricao(tipo, inscricao);
    cedente.Nome = cabecalho.Aparado(47, 76);
    cedente.SetAgencia(agencia);
    cedente.AgenciaDigito = "0";
    cedente.SetConta(conta);
    cedente.ContaDigito = cabecalho.Texto(38, 38);
    retorno.LerDetalhes("1", [&](const auto& linha, auto& titulo) { LerDetalhe400(retorno, linha, titulo); });
}

// The return has the portfolio at 83-85, one place before the remittance's 84-86, and the nosso número again
// after it.
void TVEVaBancoItau::LerDetalhe400(const Retorno& retorno, const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const
{
    linha.Preencher(titulo, camposDoDetalhe);
    titulo.SetCarteira(linha.Texto(83, 85));
    titulo.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(int(linha.Inteiro(109, 110)));
    // Occurrence 25 with "1313" at 302-305 notes the single reason "1313". Occurrence 03 with
    // "03070000" at 378-385 goes through the other branch, which notes "03" and "07" and skips the
    // two zero pairs.
    if (std::ranges::count(comMotivoDeQuatroDigitos, titulo.OcorrenciaOriginal.Tipo) > 0) {
        if (linha.Inteiro(302, 305) != 0)
            retorno.AnotarMotivo(titulo, linha.Texto(302, 305));
    } else {
        for (int de = 378; de <= 384; de += 2) {
            if (linha.Inteiro(de, de + 1) != 0)
                retorno.AnotarMotivo(titulo, linha.Texto(de, de + 1));
        }
    }
    titulo.EspecieDoc = EspecieLida(linha);
    titulo.SetNossoNumero(linha.Texto(63, 70));
    titulo.CodigoLiquidacao = linha.Texto(393, 394);
    // DataOcorrencia comes from the same columns by way of camposDoDetalhe. Zeros leave DataBaixa
    // as it was.
    if (linha.Inteiro(111, 116) != 0)
        titulo.DataBaixa = linha.Data(111, 116);
}

} // namespace velvora::boleto
