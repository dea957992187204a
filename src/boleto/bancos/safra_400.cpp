// Safra's CNAB 400: the remittance, whose details are written as they are, and the return.
#include "base/datas.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "boleto/bancos/safra.h"
#include "boleto/boleto.h"
#include "boleto/cnab/cnab400.h"
#include "boleto/cnab/remessa.h"
#include "boleto/cnab/retorno.h"

namespace velvora::boleto {
namespace {

constexpr Comando comandos[] = {
    {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaProtestar, "09"},
    {toRemessaAlterarNumeroControle, "08"},
    {toRemessaNaoProtestar, "10"},
    {toRemessaAlterarExclusivoCliente, "07"},
    {toRemessaNaoCobrarJurosMora, "11"},
    {toRemessaCobrarJurosMora, "16"},
    {toRemessaAlterarValorTitulo, "31"},
};

constexpr Especie especies[] = {{u"DM", "01"}, {u"NP", "02"}, {u"NS", "03"}, {u"RC", "05"}, {u"DS", "09"}};

constexpr Codificado<TVEVaPessoa> pessoas[] = {{pFisica, "01"}, {pJuridica, "02"}};

constexpr CampoDeRetorno camposDoDetalhe[] = {
    {111, 116, &TVEVaTitulo::DataOcorrencia},      {117, 126, &TVEVaTitulo::SeuNumero},
    {147, 152, &TVEVaTitulo::Vencimento},          {153, 165, &TVEVaTitulo::ValorDocumento},
    {174, 175, &TVEVaTitulo::EspecieDoc},          {176, 188, &TVEVaTitulo::ValorDespesaCobranca},
    {189, 201, &TVEVaTitulo::ValorOutrasDespesas}, {215, 227, &TVEVaTitulo::ValorIOF},
    {228, 240, &TVEVaTitulo::ValorAbatimento},     {241, 253, &TVEVaTitulo::ValorDesconto},
    {254, 266, &TVEVaTitulo::ValorRecebido},       {267, 279, &TVEVaTitulo::ValorMoraJuros},
    {280, 292, &TVEVaTitulo::ValorOutrosCreditos}, {296, 301, &TVEVaTitulo::DataCredito},
};

constexpr int digitosNoArquivo = 8;
constexpr int rejeitada = 3;

// The last three digits: the file has no more room for the number.
QString NumeroDaRemessa(const Remessa& remessa)
{
    return ZerosEsquerda(remessa.Numero, 3).right(3);
}

} // namespace

void TVEVaBancoSafra::GerarRegistroHeader400(Remessa& remessa) const
{
    Registro registro = CabecalhoDeRemessa400(*this, remessa);
    registro.Literal(27, AjustarZeros(Cedente().CodigoCedente, 14)).Literal(392, NumeroDaRemessa(remessa));
    remessa.AdicionarNumerado(registro.EmMaiusculas());
}

void TVEVaBancoSafra::GerarRegistroTransacao400(const TVEVaTitulo& titulo, Remessa& remessa) const
{
    const TVEVaCedente& cedente = Cedente();
    const TVEVaSacado& sacado = titulo.Sacado;
    const int instrucao3 = int(LerInteiro(titulo.Instrucao3.trimmed()).value_or(0));
    Registro detalhe(400);
    detalhe.Literal(1, "1")
        .Literal(2, cedente.TipoInscricao == pJuridica ? "02" : "01")
        .Digitos(4, 17, cedente.DigitosDoCNPJCPF())
        .Literal(18, AjustarZeros(cedente.Agencia(), 4) + AjustarZeros(cedente.AgenciaDigito, 1) +
                         AjustarZeros(cedente.Conta(), 8) + AjustarZeros(cedente.ContaDigito, 1))
        .Literal(63, UltimosDigitosDoNossoNumero(titulo, digitosNoArquivo))
        .Literal(71, QString::number(Digito))
        .Literal(102, "000")
        .Numero(106, 107, instrucao3, "terceira instrução")
        .Texto(108, 108, titulo.Carteira())
        .Literal(109, CodigoDe(comandos, titulo.OcorrenciaOriginal.Tipo, "01"))
        .Texto(111, 120, titulo.SeuNumero)
        .Data(121, 126, titulo.Vencimento)
        .Valor(127, 139, titulo.ValorDocumento, "valor do documento")
        .Literal(140, NumeroComTresDigitos() + "00000")
        .Texto(148, 149, CodigoDaEspecie(especies, titulo.Especie()))
        .Literal(150, titulo.Aceite == atSim ? "A" : "N")
        .Data(151, 156, titulo.DataDocumento)
        .Literal(157, AjustarZeros(titulo.Instrucao1.trimmed(), 2))
        .Literal(159, instrucao3 >= 1 ? "10" : AjustarZeros(titulo.Instrucao2.trimmed(), 2));
    EscreverValores400(detalhe, titulo, titulo.DataDesconto);
    EscreverSacado400(
        detalhe, sacado,
        {.tipo = CodigoDe(pessoas, sacado.Pessoa, "03"), .endereco = {sacado.Logradouro, u" ", sacado.Numero}})
        .Texto(315, 324, sacado.Bairro)
        .Digitos(327, 334, sacado.CEP, Lado::Direita, ' ')
        .Texto(335, 349, sacado.Cidade)
        .Texto(350, 351, sacado.UF)
        .Texto(352, 381, titulo.Mensagem.value(0).trimmed())
        .Literal(389, NumeroComTresDigitos() + NumeroDaRemessa(remessa));
    remessa.AdicionarNumerado(detalhe);
}

void TVEVaBancoSafra::LerRetorno400(Retorno& retorno) const
{
    const LinhaDeRetorno& cabecalho = retorno.Cabecalho();
    LerCabecalho400(retorno, 392, 394);
    const QString codigo = cabecalho.Aparado(27, 40);
    const bool temDetalhe = retorno.Linhas().size() > 2;
    static const QByteArray semDetalhe(400, ' ');
    const LinhaDeRetorno primeiro = temDetalhe ? retorno.Linhas()[1] : LinhaDeRetorno(semDetalhe);
    const QString agencia = primeiro.Aparado(18, 21);
    const QString conta = primeiro.Aparado(23, 30);

    TVEVaCedente& cedente = retorno.Cedente();
    cedente.TipoInscricao = primeiro.Inteiro(2, 3) == 1 ? pFisica : pJuridica;
    if (!retorno.CopiaCedente()) {
        if (codigo != AjustarZeros(cedente.CodigoCedente, 14))
            throw ErroDeBoleto("Código da Empresa do arquivo inválido");
        retorno.ExigirConta(agencia, conta);
    } else {
        try {
            retorno.CopiarInscricao(cedente.TipoInscricao, primeiro.Texto(4, 17));
        } catch (const ErroDeBoleto&) {
            // A number that does not validate leaves the issuer's own.
        }
        cedente.CodigoCedente = codigo;
        cedente.Nome = cabecalho.Aparado(47, 76);
        cedente.SetAgencia(agencia);
        cedente.AgenciaDigito = primeiro.Aparado(22, 22);
        cedente.SetConta(conta);
        cedente.ContaDigito = primeiro.Texto(31, 31);
    }
    retorno.LerDetalhes("1", [&](const auto& linha, auto& titulo) { LerDetalhe400(retorno, linha, titulo); });
}

void TVEVaBancoSafra::LerDetalhe400(const Retorno& retorno, const LinhaDeRetorno& linha, TVEVaTitulo& titulo) const
{
    linha.Preencher(titulo, camposDoDetalhe);
    const int ocorrencia = int(linha.Inteiro(109, 110));
    titulo.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(ocorrencia);
    titulo.SetCarteira(linha.Texto(108, 108));
    titulo.SetNossoNumero(linha.Texto(63, 70));
    if (ocorrencia == rejeitada)
        retorno.AnotarMotivo(titulo, linha.Texto(105, 107));
}

} // namespace velvora::boleto
