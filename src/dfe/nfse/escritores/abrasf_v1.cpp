#include "dfe/nfse/escritores/abrasf_v1.h"

#include "dfe/nfse/escritores/abrasf.h"

namespace velvora::nfse {
namespace {

class EscritaABRASFv1 {
public:
    EscritaABRASFv1(const Escrita& xml, const TNFSeWClass& escritor, TNFSe& nota)
        : xml(xml), provedor(escritor.Provedor), perfil(Perfil(escritor.Provedor).v1), escritor(escritor), nota(nota)
    {
    }

    void GerarInfRps(const QString& id) const;

private:
    void GerarServico() const;
    void GerarValores() const;
    void GerarAliquota() const;
    void GerarItensServico() const;
    void GerarPrestador() const;
    void GerarTomador() const;
    void GerarIntermediario() const;
    void GerarCondicaoPagamento() const;

    const Escrita& xml;
    TnfseProvedor provedor;
    const PerfilV1& perfil;
    const TNFSeWClass& escritor;
    TNFSe& nota;
};

void EscritaABRASFv1::GerarInfRps(const QString& id) const
{
    const QString atributo =
        escritor.Identificador.isEmpty()
            ? QString()
            : AtributoXml(escritor.Identificador, provedor == proNFSeBrasil ? nota.IdentificacaoRps.Numero : id);
    xml.Grupo("InfRps", atributo, [&] {
        xml.IdentificacaoRps(nota.IdentificacaoRps);
        xml.Campo(tcDatHor, "#4", "DataEmissao", 19, 19, Obrigatorio, nota.DataEmissao, "Data de emissão");
        xml.Campo(tcStr, "#5", "NaturezaOperacao", 1, 1, Obrigatorio, nota.NaturezaOperacao,
                  "Indicador de Natureza de Operação");
        if (!Entre(provedor, {proPublica, proDBSeller}) && nota.RegimeEspecialTributacao != retNenhum)
            xml.Campo(tcStr, "#6", "RegimeEspecialTributacao", 1, 1, Opcional, nota.RegimeEspecialTributacao,
                      "Regime Especial de Tributação do ISSQN");
        if (provedor != proNFSeBrasil) {
            xml.Campo(tcStr, "#7", "OptanteSimplesNacional", 1, 1, Obrigatorio, nota.OptanteSimplesNacional,
                      "Indicador do Optante pelo Simples Nacional");
            xml.Campo(tcStr, "#8", "IncentivadorCultural", 1, 1, Obrigatorio, nota.IncentivadorCultural,
                      "Indicador de Incentivador Cultural");
        }
        const auto outrasInformacoes = [&] {
            xml.Campo(tcStr, "#11", "OutrasInformacoes", 1, 255, Opcional, nota.OutrasInformacoes,
                      "Outras Informações");
        };
        // Each where its provider's schema has it.
        const OutrasInformacoesV1 onde = perfil.OutrasInformacoes;
        if (onde == OutrasInformacoesV1::AntesDoStatus)
            outrasInformacoes();
        xml.Campo(tcStr, "#9", "Status", 1, 1, Obrigatorio, nota.Status, "Indicador de Status");
        if (onde == OutrasInformacoesV1::DepoisDoStatus)
            outrasInformacoes();
        if (!nota.RpsSubstituido.Numero.isEmpty())
            xml.RpsSubstituido(nota.RpsSubstituido);
        if (onde == OutrasInformacoesV1::DepoisDoSubstituido)
            outrasInformacoes();
        GerarServico();
        GerarPrestador();
        GerarTomador();
        GerarIntermediario();
        ConstrucaoCivil(xml, nota.ConstrucaoCivil, perfil.ContrucaoCivil ? "ContrucaoCivil" : "ConstrucaoCivil");
        if (provedor == proBetha)
            GerarCondicaoPagamento();
    });
}

void EscritaABRASFv1::GerarServico() const
{
    const TDadosServico& servico = nota.Servico;
    xml.Grupo("Servico", [&] {
        GerarValores();
        if (provedor != proNFSeBrasil) {
            xml.Campo(tcStr, "#29", "ItemListaServico", 1, 5, Obrigatorio,
                      perfil.ItemSemPonto ? SomenteNumeros(servico.ItemListaServico) : servico.ItemListaServico,
                      "Lista Prestação de Serviços");
        }
        const auto tributacao = [&] {
            xml.Campo(tcStr, "#31", "CodigoTributacaoMunicipio", 1, 20, Opcional, servico.CodigoTributacaoMunicipio,
                      "Codigo de tributação pelo ISSQN do municipio");
        };
        const auto cnae = [&](Ocorrencia ocorrencia) {
            xml.Campo(tcStr, "#30", "CodigoCnae", 1, 7, ocorrencia, SomenteNumeros(servico.CodigoCnae),
                      "Classificação Nacional de Atividades Econômicas");
        };
        if (provedor == proNFSeBrasil) {
            tributacao();
            cnae(Obrigatorio);
        } else if (provedor != proPublica) {
            cnae(Opcional);
            tributacao();
        }
        xml.Discriminacao("#32", "Discriminacao", 1, 2000, Obrigatorio, servico.Discriminacao, escritor.QuebradeLinha,
                          "Discriminação do Serviço");
        if (provedor == proPublica)
            xml.Campo(tcStr, "", "InformacoesComplementares", 1, 255, Opcional, nota.OutrasInformacoes);
        xml.Campo(tcStr, "#33", provedor == proISSNET ? "MunicipioPrestacaoServico" : "CodigoMunicipio", 1, 7,
                  Obrigatorio, SomenteNumeros(servico.CodigoMunicipio), "Código do Município");
        if (provedor == proSimplISS)
            GerarItensServico();
    });
}

void EscritaABRASFv1::GerarValores() const
{
    const TValores& valores = nota.Servico.Valores;
    const Ocorrencia sempre = ObrigatorioSe(perfil.ValoresSempre);
    const bool issRetidoNoFim = perfil.IssRetidoNoFim;
    const auto issRetido = [&] {
        xml.Campo(tcDe2, "#22", "ValorIssRetido", 1, 15, Opcional, valores.ValorIssRetido, "Valor Retenção ISS");
    };
    xml.Grupo("Valores", [&] {
        xml.Campo(tcDe2, "#13", "ValorServicos", 1, 15, Obrigatorio, valores.ValorServicos, "Valor do Serviço");
        xml.Campo(tcDe2, "#14", "ValorDeducoes", 1, 15, sempre, valores.ValorDeducoes, "Valor das deduções para ISSQN");
        xml.ImpostosFederais(valores, sempre);
        xml.Campo(tcStr, "#20", "IssRetido", 1, 1, Obrigatorio, valores.IssRetido, "Indicador de ISS Retido");
        xml.Campo(tcDe2, "#21", "ValorIss", 1, 15, sempre, valores.ValorIss, "Valor do Imposto sobre Serviço");
        if (!issRetidoNoFim)
            issRetido();
        xml.Campo(tcDe2, "#23", "OutrasRetencoes", 1, 15, ObrigatorioSe(Entre(provedor, {proPronim, proNFSeBrasil})),
                  valores.OutrasRetencoes, "Valor de Outras Retenções");
        if (provedor != proNFSeBrasil)
            xml.Campo(tcDe2, "#24", "BaseCalculo", 1, 15, ObrigatorioSe(provedor == proPronim), valores.BaseCalculo,
                      "Valor da Base de Cálculo do ISSQN");
        GerarAliquota();
        if (provedor != proNFSeBrasil)
            xml.Campo(tcDe2, "#26", "ValorLiquidoNfse", 1, 15, Opcional, valores.ValorLiquidoNfse,
                      "Valor Liquido da NFS-e");
        if (issRetidoNoFim)
            issRetido();
        const Ocorrencia descontos = ObrigatorioSe(provedor == proNFSeBrasil);
        const auto condicionado = [&] {
            xml.Campo(tcDe2, "#28", "DescontoCondicionado", 1, 15, descontos, valores.DescontoCondicionado,
                      "Valor Desconto Condicionado");
        };
        if (perfil.CondicionadoPrimeiro)
            condicionado();
        xml.Campo(tcDe2, "#27", "DescontoIncondicionado", 1, 15, descontos, valores.DescontoIncondicionado,
                  "Valor Desconto Incondicionado");
        if (!perfil.CondicionadoPrimeiro)
            condicionado();
    });
}

void EscritaABRASFv1::GerarAliquota() const
{
    const Currency aliquota = nota.Servico.Valores.Aliquota;
    const auto escrever = [&](TdfeTipoCampo tipo, Ocorrencia ocorrencia, Currency valor) {
        xml.Campo(tipo, "#25", "Aliquota", 1, 5, ocorrencia, valor, "Alíquota");
    };
    if (Entre(provedor, {proISSNET, proWebISS, proGovBR, proPronim}))
        escrever(tcDe4, Obrigatorio, aliquota);
    else if (Entre(provedor, {proGINFES, proRJ, proPublica}))
        escrever(tcDe4, Opcional, aliquota / Currency(100));
    else if (provedor == proRecife)
        escrever(tcDe4, ObrigatorioSe(nota.OptanteSimplesNacional != snSim), aliquota);
    else if (provedor == proSimplISS)
        escrever(tcDe2, Opcional, aliquota);
    else if (provedor == proNFSeBrasil)
        escrever(tcDe2, Obrigatorio, aliquota * Currency(100));
    else
        escrever(tcDe4, Opcional, aliquota);
}

void EscritaABRASFv1::GerarItensServico() const
{
    const std::vector<TItemServicoCollectionItem>& itens = nota.Servico.ItemServico;
    for (const TItemServicoCollectionItem& item : itens) {
        xml.Gerador().wGrupo("ItensServico");
        xml.Campo(tcStr, "#33a", "Descricao", 1, 100, Obrigatorio, item.Descricao, "Descrição do serviço");
        xml.Campo(tcDe2, "#33b", "Quantidade", 1, 15, Obrigatorio, item.Quantidade, "Quantidade");
        xml.Campo(tcDe4, "#33c", "ValorUnitario", 1, 15, Obrigatorio, item.ValorUnitario, "Valor Unitário");
        xml.Gerador().wGrupo("/ItensServico");
    }
    if (itens.size() > 10)
        xml.Gerador().wAlerta({"#33a", "ItensServico", "Quantidade de Itens na lista"},
                              QString(dfe::alerta::kOcorrenciasDemais) + "10");
}

void EscritaABRASFv1::GerarPrestador() const
{
    const TIdentificacaoPrestador& prestador = nota.Prestador;
    xml.Grupo("Prestador", [&] {
        if (provedor == proISSNET)
            xml.CpfCnpj("#34", prestador.Cnpj);
        else
            xml.Campo(tcStr, "#34", "Cnpj", 14, 14, Obrigatorio, SomenteNumeros(prestador.Cnpj), "CNPJ(MF)");
        xml.Campo(tcStr, "#35", "InscricaoMunicipal", 1, 15, Opcional, prestador.InscricaoMunicipal,
                  "Inscrição Municipal");
    });
}

void EscritaABRASFv1::GerarTomador() const
{
    const TDadosTomador& tomador = nota.Tomador;
    if (TomadorSemDados(tomador)) {
        xml.Vazio("Tomador");
        return;
    }
    const TIdentificacaoTomador& identificacao = tomador.IdentificacaoTomador;
    const bool identificado = !identificacao.CpfCnpj.isEmpty() || !identificacao.InscricaoMunicipal.isEmpty() ||
                              !identificacao.InscricaoEstadual.isEmpty();
    xml.Grupo("Tomador", [&] {
        if (Entre(provedor, {proISSNET, proSimplISS}) || (tomador.Endereco.UF != "EX" && identificado))
            xml.Grupo("IdentificacaoTomador", [&] {
                if (!identificacao.CpfCnpj.isEmpty())
                    xml.CpfCnpj("#36", identificacao.CpfCnpj);
                xml.Campo(tcStr, "#37", "InscricaoMunicipal", 1, 15, Opcional, identificacao.InscricaoMunicipal,
                          "Inscrição Municipal");
                if (Entre(provedor, {proBetha, proSimplISS}))
                    xml.Campo(tcStr, "#38", "InscricaoEstadual", 1, 20, Opcional, identificacao.InscricaoEstadual,
                              "Inscrição Estadual");
            });
        xml.Campo(tcStr, "#38", "RazaoSocial", 1, 115, Opcional, tomador.RazaoSocial, "Razão Social ou Nome");
        EnderecoDoTomador(
            xml, tomador.Endereco,
            {.CidadeEEstado = provedor == proISSNET, .Complemento = ObrigatorioSe(provedor == proNFSeBrasil)});
        const TContato& contato = tomador.Contato;
        if (provedor == proNFSeBrasil) {
            xml.Campo(tcStr, "#47", "Email", 1, 80, Obrigatorio, contato.Email, "Endereço de Email");
            xml.Campo(tcStr, "#46", "Telefone", 1, 11, Obrigatorio, SomenteNumeros(contato.Telefone), "Telefone");
        } else {
            ContatoDoTomador(xml, contato);
        }
    });
}

void EscritaABRASFv1::GerarIntermediario() const
{
    const TIdentificacaoIntermediarioServico& intermediario = nota.IntermediarioServico;
    if (intermediario.RazaoSocial.isEmpty() && intermediario.CpfCnpj.isEmpty())
        return;
    xml.Grupo("IntermediarioServico", [&] {
        xml.Campo(tcStr, "#48", "RazaoSocial", 1, 115, Opcional, intermediario.RazaoSocial, "Razão Social ou Nome");
        xml.CpfCnpj("#49", intermediario.CpfCnpj);
        xml.Campo(tcStr, "#50", "InscricaoMunicipal", 1, 15, Opcional, intermediario.InscricaoMunicipal,
                  "Inscrição Municipal");
    });
}

void EscritaABRASFv1::GerarCondicaoPagamento() const
{
    const TCondicaoPagamento& condicao = nota.CondicaoPagamento;
    xml.Grupo("CondicaoPagamento", [&] {
        if (condicao.QtdParcela <= 0) {
            xml.Campo(tcStr, "#53", "Condicao", 1, 15, Obrigatorio, "A_VISTA", "Forma de Pagamento");
            return;
        }
        xml.Campo(tcStr, "#53", "Condicao", 1, 15, Obrigatorio, condicao.Condicao, "Forma de Pagamento");
        xml.Campo(tcInt, "#54", "QtdParcela", 1, 3, Obrigatorio, condicao.QtdParcela, "Quantidade de Parcelas");
        for (const TParcelasCollectionItem& parcela : condicao.Parcelas)
            xml.Grupo("Parcelas", [&] {
                xml.Campo(tcInt, "#55", "Parcela", 1, 3, Obrigatorio, parcela.Parcela, "Numero da Parcela");
                xml.Campo(tcDatVcto, "#55", "DataVencimento", 10, 10, Obrigatorio, parcela.DataVencimento,
                          "Data de vencimento");
                xml.Campo(tcDe2, "#55", "Valor", 1, 18, Obrigatorio, parcela.Valor, "Valor da Parcela");
            });
    });
}

} // namespace

bool TNFSeW_ABRASFv1::GerarXml()
{
    Comecar();
    if (Entre(Provedor, {proProdemge, proBHISS, proNatal, proPronim, proNFSeBrasil, proTinus}))
        DefTipos = ServicoEnviar;
    else if (Provedor == proWebISS)
        DefTipos.clear();
    DeclararNameSpace();

    TNFSe& nota = Nota();
    const QString numero = SomenteNumeros(nota.IdentificacaoRps.Numero);
    nota.InfID.ID = Entre(Provedor, {proRecife, proSalvador}) ? "RPS" + numero : numero + nota.IdentificacaoRps.Serie;

    const Escrita xml(Gerador);
    xml.Raiz("Rps", Entre(Provedor, {proBetha, proNFSeBrasil}) ? QString() : Atributo, [&] {
        EscritaABRASFv1(xml, *this, nota).GerarInfRps(nota.InfID.ID);
        AnexarAssinatura();
    });
    return Terminar();
}

} // namespace velvora::nfse
