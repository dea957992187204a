/*
 * Turns a service order, its customer and the company settings into an NFS-e RPS, and refuses
 * orders whose RPS could not be issued properly. GeraNFSe and ExigeConteudoDaNota both build the
 * note through NotaDaOrdem, so the check sees the same content that is later issued. NotaDaOrdem
 * in turn starts from NumeroDoRpsDaOS and RpsDaOS, which settle number and provider before the
 * values and the customer are filled in. Which texts are required is found by trial: the note is
 * written with and without the text and the alerts are compared. No state is kept between calls;
 * refusals are thrown as Recusa.
 */
#include "commercial/servicos/nota_de_servico.h"

#include "base/arredondamento.h"
#include "base/datas.h"
#include "base/erro.h"
#include "base/juntar.h"
#include "base/numeros.h"
#include "base/uf.h"
#include "dfe/nfse/configuracoes.h"
#include "dfe/nfse/escritor.h"
#include "shell/configuracao.h"

#include <functional>
#include <optional>

namespace velvora {
namespace {

using namespace nfse;

constexpr int codigoDoBrasil = 1058;
/// The RPS number of the common layouts holds up to 15 digits.
constexpr int digitosDoRps = 15;

// The base is the service value less deductions and unconditional discount, and the ISS is
// `aliquota` percent of it. With those reductions and the withholdings at zero, 250.00 at 3 gives
// a base of 250.00, an ISS of 7.50 and a net value of 250.00: the ISS lowers the net only through
// ValorIssRetido.
void PreencheValores(TValores& valores, Currency valor, Currency aliquota)
{
    // The reset must come first, since the formulas below also read deductions, discounts and
    // withholdings that are not set here.
    valores = {};
    valores.ValorServicos = valor;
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

// The address comes from the contact's main columns, not from the delivery address that
// PreencheDadosCliente copies into the order.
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

/// How many of the fields that the layout of `geral`'s provider requires are empty in `nota`; nothing when its writer
/// cannot write it, which the issue then tells.
std::optional<qsizetype> Vazios(TNFSe nota, const TGeralConfNFSe& geral)
{
    // `nota` is this function's own copy, so whatever the writer does to it cannot reach the
    // caller's note.
    TNFSeW escritor(nota);
    try {
        escritor.Preparar(geral);
        escritor.GerarXml();
    } catch (const Erro&) {
        return std::nullopt;
    }
    // Alerts of other kinds are left out of the count, so they cannot sway the comparison in
    // Exigido.
    const QStringList& alertas = escritor.NFSeWClass().Gerador.ListaDeAlertas;
    return std::ranges::count_if(alertas, [](const QString& alerta) { return alerta.contains(dfe::alerta::kVazio); });
}

/// Whether the layout requires the text that `preenche` fills in, empty in `nota`: filled, the RPS lacks fewer of its
/// required fields.
bool Exigido(const TNFSe& nota, const TGeralConfNFSe& geral, const std::function<void(TNFSe&)>& preenche)
{
    TNFSe preenchida = nota;
    preenche(preenchida);
    // The layout is never asked directly: if 3 required fields are empty before and 2 after, the
    // text is required; 3 and 3 means it is not. When either writing fails there is nothing to
    // compare, and the text counts as not required.
    const std::optional<qsizetype> antes = Vazios(nota, geral);
    const std::optional<qsizetype> depois = Vazios(preenchida, geral);
    return antes && depois && *depois < *antes;
}

// Does not look at whether `servico` or `agora` are filled, which lets ExigeConteudoDaNota build a
// note before the user has told them. A missing or malformed control number is refused in the
// first statement, before the rest is read.
TNFSe NotaDaOrdem(const Row& ordem, const Row& cliente, const Configuracao& config, const TEmitenteConfNFSe& emitente,
                  const ServicoDaNota& servico, const QDateTime& agora)
{
    TNFSe nota = RpsDaOS(NumeroDoRpsDaOS(ordem), config, emitente);
    nota.DataEmissao = agora;
    nota.DataEmissaoRps = agora;
    nota.NaturezaOperacao = no1;
    nota.RegimeEspecialTributacao = emitente.RegimeEspecialTributacao;
    nota.OptanteSimplesNacional = snNao;
    nota.IncentivadorCultural = snNao;
    nota.Producao = snNao;
    nota.Status = srNormal;
    nota.OutrasInformacoes = "Pagamento a Vista";

    const Currency valor = ValorDosServicos(ordem);
    const Row& empresa = config.empresa;
    const QString municipio = empresa["COD_MUNICIPIO"].Text();
    TDadosServico& dados = nota.Servico;
    PreencheValores(dados.Valores, valor, config["ALIQ_ISS"].Money());
    dados.ResponsavelRetencao = ptTomador;
    dados.ItemListaServico = servico.ItemListaServico;
    dados.CodigoTributacaoMunicipio = servico.CodigoTributacaoMunicipio;
    dados.Discriminacao = ordem["CONSTATADO"].Text();
    dados.CodigoMunicipio = municipio;
    dados.ExigibilidadeISS = exiExigivel;
    dados.CodigoPais = codigoDoBrasil;
    // A city code that cannot be read as an integer becomes 0 here, while CodigoMunicipio keeps
    // the text as it is.
    dados.MunicipioIncidencia = LerInteiro(municipio).value_or(0);

    // The whole order goes as one item of quantity 1, so that unit value, service value and total
    // are all the order's value.
    TItemServicoCollectionItem& item = dados.ItemServico.emplace_back();
    item.Descricao = ordem["REALIZADO"].Text();
    item.Discriminacao = dados.Discriminacao;
    item.Quantidade = 1;
    item.ValorUnitario = valor;
    item.ValorServicos = valor;
    item.ValorTotal = valor;

    nota.PrestadorServico.Endereco.CodigoMunicipio = municipio;
    nota.PrestadorServico.RazaoSocial = empresa["RAZAO_SOCIAL"].Text();

    PreencheTomador(nota.Tomador, cliente);
    return nota;
}

} // namespace

Currency ValorDosServicos(const Row& ordem)
{
    return ordem[colunaDoValorDosServicos].Money();
}

nfse::TNFSe GeraNFSe(const Row& ordem, const Row& cliente, const Configuracao& config,
                     const nfse::TEmitenteConfNFSe& emitente, const ServicoDaNota& servico, const QDateTime& agora)
{
    // A code made only of spaces counts as empty too.
    if (servico.CodigoTributacaoMunicipio.trimmed().isEmpty())
        throw Recusa("É necessário informar o código da tributação no município.");
    return NotaDaOrdem(ordem, cliente, config, emitente, servico, agora);
}

void ExigeConteudoDaNota(const Row& ordem, const Row& cliente, const Configuracao& config,
                         const nfse::TGeralConfNFSe& geral)
{
    // The service and the moment are left at their defaults because the user has not told them
    // yet. The fields they leave empty are empty in both notes that Exigido compares, so they
    // cancel out and are not reported here.
    const TNFSe nota = NotaDaOrdem(ordem, cliente, config, geral.Emitente, {}, {});
    QStringList faltas;
    // The value is demanded whatever the layout; only the two texts below depend on it.
    if (nota.Servico.Valores.ValorServicos <= Currency(0))
        faltas << "o valor dos serviços (\"Valor da OS\")";
    const auto vazio = [](const QString& texto) { return texto.trimmed().isEmpty(); };
    // The emptiness test goes first, as it spares writing the note twice when the text is there.
    // The placeholder goes into the service and its items alike, because NotaDaOrdem copies the
    // same text to both, and it touches only the copy made in Exigido.
    if (vazio(nota.Servico.Discriminacao) && Exigido(nota, geral, [](TNFSe& preenchida) {
            preenchida.Servico.Discriminacao = "-";
            for (TItemServicoCollectionItem& item : preenchida.Servico.ItemServico)
                item.Discriminacao = "-";
        }))
        faltas << "a descrição dos serviços (\"Problema constatado pelo Técnico\", na aba \"Informações do Serviço\")";
    if (std::ranges::any_of(nota.Servico.ItemServico, [&](const auto& item) { return vazio(item.Descricao); }) &&
        Exigido(nota, geral, [](TNFSe& preenchida) {
            for (TItemServicoCollectionItem& item : preenchida.Servico.ItemServico)
                item.Descricao = "-";
        }))
        faltas << "o serviço realizado (\"Serviço realizado pelo Técnico\", que vem das horas trabalhadas)";
    // What is missing is gathered first and refused at once, so the user can fill it all in one
    // go.
    if (!faltas.isEmpty())
        throw Recusa("A NFS-e desta OS não foi enviada: falta " + EmUmaFrase(faltas) + ".");
}

void ConfereNumeroDeControle(const QString& numero)
{
    const QString texto = numero.trimmed();
    // An empty text passes, since all_of holds for no characters. The explicit range keeps to
    // ASCII digits, where QChar::isDigit would also take those of other scripts.
    const bool algarismos = std::ranges::all_of(texto, [](QChar letra) { return letra >= u'0' && letra <= u'9'; });
    if (!algarismos || texto.size() > digitosDoRps)
        throw Recusa(QString("O Numero de Controle é o número do RPS da NFS-e da OS e leva só algarismos, até %1: "
                             "\"%2\" não serve.")
                         .arg(digitosDoRps)
                         .arg(texto));
}

QString NumeroDoRpsDaOS(const Row& ordem)
{
    const QString numero = ordem["N_CONTROLE"].Text().trimmed();
    if (numero.isEmpty())
        throw Recusa("Informe o Numero de Controle da OS, que é o número do RPS da NFS-e dela, e confirme a OS.");
    ConfereNumeroDeControle(numero);
    // Converting to an integer and back drops leading zeros: "000123" becomes "123". The check
    // above has to come first, so that only digits reach the conversion.
    return QString::number(ParaInteiro(numero));
}

nfse::TNFSe RpsDaOS(const QString& numero, const Configuracao& config, const nfse::TEmitenteConfNFSe& emitente)
{
    TNFSe nota;
    // `numero` is used as it comes, so callers pass the result of NumeroDoRpsDaOS; a consult then
    // names the same RPS that was issued.
    nota.IdentificacaoRps = {numero, serieDoRps, trRPS};
    const Row& empresa = config.empresa;
    nota.Prestador.Cnpj = empresa["CNPJ_CPF"].Text();
    const QString inscricao = emitente.InscMun.trimmed();
    // A registration made only of spaces in the settings also falls back to the company's.
    nota.Prestador.InscricaoMunicipal = inscricao.isEmpty() ? empresa["INSC_MUNIC"].Text() : inscricao;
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
