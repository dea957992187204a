#include "commercial/servicos/nota_de_servico.h"

#include "base/arredondamento.h"
#include "base/datas.h"
#include "base/erro.h"
#include "base/numeros.h"
#include "base/uf.h"
#include "shell/configuracao.h"

namespace velvora {
namespace {

using namespace nfse;

constexpr int codigoDoBrasil = 1058;

void PreencheValores(TValores& valores, Currency valorPago, Currency aliquota)
{
    valores = {};
    valores.ValorServicos = valorPago;
    valores.IssRetido = stNormal;
    valores.BaseCalculo = valores.ValorServicos - valores.ValorDeducoes - valores.DescontoIncondicionado;
    valores.Aliquota = aliquota;
    valores.ValorIss = ArredondarMeioFora(valores.BaseCalculo * valores.Aliquota / Currency(100));
    valores.ValorLiquidoNfse =
        valores.ValorServicos -
        (valores.ValorPis + valores.ValorCofins + valores.ValorInss + valores.ValorIr + valores.ValorCsll) -
        valores.OutrasRetencoes - valores.ValorIssRetido - valores.DescontoIncondicionado -
        valores.DescontoCondicionado;
}

void PreencheTomador(TDadosTomador& tomador, const Row& cliente)
{
    tomador.IdentificacaoTomador.CpfCnpj = cliente["CNPJ_CPF"].Text();
    tomador.IdentificacaoTomador.InscricaoMunicipal.clear();
    tomador.IdentificacaoTomador.InscricaoEstadual = cliente["INSC_RG"].Text();
    tomador.RazaoSocial = cliente["NOME"].Text();

    TEndereco& endereco = tomador.Endereco;
    endereco.Endereco = cliente["ENDERECO"].Text();
    endereco.Numero = cliente["NUM_END"].Text();
    endereco.Complemento = cliente["COMPLEMENTO"].Text();
    endereco.Bairro = cliente["BAIRRO_END"].Text();
    endereco.CodigoMunicipio = cliente["CODCIDADE"].Text();
    endereco.UF = cliente["UF_END"].Text();
    endereco.CEP = cliente["CEP_END"].Text();
    endereco.CodigoPais = codigoDoBrasil;
    endereco.xPais = "BRASIL";

    tomador.Contato.Telefone = cliente["TELEFONE"].Text();
    tomador.Contato.Email = cliente["EMAIL"].Text();
}

} // namespace

nfse::TNFSe GeraNFSe(const Row& ordem, const Row& cliente, const Configuracao& config, const ServicoDaNota& servico,
                     const QDateTime& agora)
{
    if (servico.CodigoTributacaoMunicipio.trimmed().isEmpty())
        throw Recusa("É necessário informar o código da tributação no município.");

    TNFSe nota = RpsDaOS(NumeroDoRpsDaOS(ordem), config);
    nota.DataEmissao = agora;
    nota.DataEmissaoRps = agora;
    nota.NaturezaOperacao = no1;
    nota.RegimeEspecialTributacao = retEstimativa;
    nota.OptanteSimplesNacional = snNao;
    nota.IncentivadorCultural = snNao;
    nota.Producao = snNao;
    nota.Status = srNormal;
    nota.OutrasInformacoes = "Pagamento a Vista";

    const Currency valorPago = ordem["VALOR_PAGO"].Money();
    const Row& empresa = config.empresa;
    const QString municipio = empresa["COD_MUNICIPIO"].Text();
    TDadosServico& dados = nota.Servico;
    PreencheValores(dados.Valores, valorPago, config["ALIQ_ISS"].Money());
    dados.ResponsavelRetencao = ptTomador;
    dados.ItemListaServico = servico.ItemListaServico;
    dados.CodigoTributacaoMunicipio = servico.CodigoTributacaoMunicipio;
    dados.Discriminacao = ordem["CONSTATADO"].Text();
    dados.CodigoMunicipio = municipio;
    dados.ExigibilidadeISS = exiExigivel;
    dados.CodigoPais = codigoDoBrasil;
    dados.MunicipioIncidencia = LerInteiro(municipio).value_or(0);

    TItemServicoCollectionItem& item = dados.ItemServico.emplace_back();
    item.Descricao = ordem["REALIZADO"].Text();
    item.Discriminacao = dados.Discriminacao;
    item.Quantidade = 1;
    item.ValorUnitario = valorPago;
    item.ValorServicos = valorPago;
    item.ValorTotal = valorPago;

    nota.PrestadorServico.Endereco.CodigoMunicipio = municipio;
    nota.PrestadorServico.RazaoSocial = empresa["RAZAO_SOCIAL"].Text();

    PreencheTomador(nota.Tomador, cliente);
    return nota;
}

QString NumeroDoRpsDaOS(const Row& ordem)
{
    return QString::number(ParaInteiro(ordem["N_CONTROLE"].Text().trimmed()));
}

nfse::TNFSe RpsDaOS(const QString& numero, const Configuracao& config)
{
    TNFSe nota;
    nota.IdentificacaoRps = {numero, serieDoRps, trRPS};
    const Row& empresa = config.empresa;
    nota.Prestador.Cnpj = empresa["CNPJ_CPF"].Text();
    nota.Prestador.InscricaoMunicipal = empresa["INSC_MUNIC"].Text();
    nota.Prestador.Senha = config["NFSE_SENHA"].Text();
    nota.Prestador.FraseSecreta = config["NFSE_FRASE"].Text();
    nota.Prestador.cUF = CodigoUF(empresa["UF"].Text());
    return nota;
}

QString NumeroDoLoteDaOS(const QDateTime& agora)
{
    return FormatarDataHora(agora, u"ddmmhhss");
}

} // namespace velvora
