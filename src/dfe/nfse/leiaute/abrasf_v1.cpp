// InfRps of the first layout and its providers' variants.
#include "dfe/nfse/leiaute/abrasf.h"

namespace velvora::nfse {
namespace {

// Picks the rate's type, occurrence and scale from the provider's row. The scaling goes into the
// copy `escrita`, so the note keeps its own rate: a rate of 5 is written as 0.05 under Fracao, as
// 500 under CentesimosDe2 and as 5 under the other settings. Nothing here undoes the scale when
// reading.
void DescreverAliquota(const LeiauteNFSe& xml, TNFSe& nota)
{
    Currency& aliquota = nota.Servico.Valores.Aliquota;
    TdfeTipoCampo tipo = tcDe4;
    Ocorrencia ocorrencia = Opcional;
    Currency escrita = aliquota;
    switch (xml.PerfilDoProvedor.v1.Aliquota) {
    case AliquotaV1::De4Opcional: break;
    case AliquotaV1::De4: ocorrencia = Obrigatorio; break;
    case AliquotaV1::Fracao: escrita = aliquota / Currency(100); break;
    // Just snSim frees the issuer from the rate; any other value of OptanteSimplesNacional makes
    // it mandatory.
    case AliquotaV1::ForaDoSimples: ocorrencia = ObrigatorioSe(nota.OptanteSimplesNacional != snSim); break;
    case AliquotaV1::De2Opcional: tipo = tcDe2; break;
    case AliquotaV1::CentesimosDe2:
        tipo = tcDe2;
        ocorrencia = Obrigatorio;
        escrita = aliquota * Currency(100);
        break;
    }
    xml.Campo(tipo, "#25", "Aliquota", 1, 5, ocorrencia, EscritoComo(aliquota, escrita), "Alíquota");
}

// Writes the amounts in the order that the provider's schema expects. The withheld ISS and the
// conditional discount change place between providers, so each is a lambda called at two points
// with opposite conditions: one call writes it, the other stays silent. Keep the conditions
// complementary when changing either, or the element comes out twice or not at all.
void DescreverValores(const LeiauteNFSe& xml, TNFSe& nota)
{
    TValores& valores = nota.Servico.Valores;
    const PerfilV1& perfil = xml.PerfilDoProvedor.v1;
    // Covers the deductions, the federal taxes and the ISS together: mandatory means that a zero
    // amount is written too, where an optional one may be left out.
    const Ocorrencia sempre = ObrigatorioSe(perfil.ValoresSempre);
    // In this group the reduced RPS loses BaseCalculo and ValorLiquidoNfse and must carry both
    // discounts. The test is on the row's flag, so any provider whose row sets it gets the same
    // form.
    const bool brasil = perfil.RpsReduzido;
    const auto issRetido = [&](const LeiauteNFSe& onde) {
        onde.Campo(tcDe2, "#22", "ValorIssRetido", 1, 15, Opcional, valores.ValorIssRetido, "Valor Retenção ISS");
    };
    const Ocorrencia descontos = ObrigatorioSe(brasil);
    const auto condicionado = [&](const LeiauteNFSe& onde) {
        onde.Campo(tcDe2, "#28", "DescontoCondicionado", 1, 15, descontos, valores.DescontoCondicionado,
                   "Valor Desconto Condicionado");
    };
    xml.Grupo("Valores", [&] {
        xml.Campo(tcDe2, "#13", "ValorServicos", 1, 15, Obrigatorio, valores.ValorServicos, "Valor do Serviço");
        xml.Campo(tcDe2, "#14", "ValorDeducoes", 1, 15, sempre, valores.ValorDeducoes, "Valor das deduções para ISSQN");
        DescreverImpostosFederais(xml, valores, sempre);
        xml.Campo(tcStr, "#20", "IssRetido", 1, 1, Obrigatorio, valores.IssRetido, "Indicador de ISS Retido");
        xml.Campo(tcDe2, "#21", "ValorIss", 1, 15, sempre, valores.ValorIss, "Valor do Imposto sobre Serviço");
        // The usual place, right after ValorIss; with IssRetidoNoFim the field waits until after
        // the rate and the net value.
        issRetido(Lugar(xml, true, !perfil.IssRetidoNoFim));
        xml.Campo(tcDe2, "#23", "OutrasRetencoes", 1, 15, ObrigatorioSe(perfil.OutrasRetencoesSempre),
                  valores.OutrasRetencoes, "Valor de Outras Retenções");
        xml.Se(!brasil).Campo(tcDe2, "#24", "BaseCalculo", 1, 15, ObrigatorioSe(perfil.BaseCalculoSempre),
                              valores.BaseCalculo, "Valor da Base de Cálculo do ISSQN");
        DescreverAliquota(xml, nota);
        xml.Se(!brasil).Campo(tcDe2, "#26", "ValorLiquidoNfse", 1, 15, Opcional, valores.ValorLiquidoNfse,
                              "Valor Liquido da NFS-e");
        issRetido(Lugar(xml, false, perfil.IssRetidoNoFim));
        // The codes do not follow the position here: the conditional discount keeps #28 and the
        // unconditional one #27 in either order.
        condicionado(Lugar(xml, true, perfil.CondicionadoPrimeiro));
        xml.Campo(tcDe2, "#27", "DescontoIncondicionado", 1, 15, descontos, valores.DescontoIncondicionado,
                  "Valor Desconto Incondicionado");
        condicionado(Lugar(xml, false, !perfil.CondicionadoPrimeiro));
    });
}

// Writes the service: its amounts, the classification codes, the description, the city and, where
// the provider has them, the item lines. The calls run in the order of the elements in the XML, so
// moving one changes the document.
void DescreverServico(const LeiauteNFSe& xml, TNFSe& nota, const OpcoesDoRps& opcoes)
{
    TDadosServico& servico = nota.Servico;
    const PerfilV1& perfil = xml.PerfilDoProvedor.v1;
    const bool brasil = perfil.RpsReduzido;
    // The municipal code and the CNAE are lambdas because their order turns round. The reduced RPS
    // writes the municipal code and then a mandatory CNAE; the common form writes an optional CNAE
    // and then the municipal code. A provider with ComplementaresNoServico that is not reduced
    // gets neither.
    const auto tributacao = [&] {
        xml.Campo(tcStr, "#31", "CodigoTributacaoMunicipio", 1, 20, Opcional, servico.CodigoTributacaoMunicipio,
                  "Codigo de tributação pelo ISSQN do municipio");
    };
    const auto cnae = [&](Ocorrencia ocorrencia) {
        xml.Campo(tcStr, "#30", "CodigoCnae", 1, 7, ocorrencia, Digitos(servico.CodigoCnae),
                  "Classificação Nacional de Atividades Econômicas");
    };
    xml.Grupo("Servico", [&] {
        DescreverValores(xml, nota);
        // With ItemSemPonto, "14.01" is written as "1401". The change is made on a copy, so
        // ItemListaServico in the note keeps its point.
        const QString item = perfil.ItemSemPonto ? SomenteNumeros(servico.ItemListaServico) : servico.ItemListaServico;
        xml.Se(!brasil).Campo(tcStr, "#29", "ItemListaServico", 1, 5, Obrigatorio,
                              EscritoComo(servico.ItemListaServico, item), "Lista Prestação de Serviços");
        if (brasil) {
            tributacao();
            cnae(Obrigatorio);
        } else if (!perfil.ComplementaresNoServico) {
            cnae(Opcional);
            tributacao();
        }
        DescreverDiscriminacao(xml, "#32", "Discriminacao", 1, 2000, Obrigatorio, servico.Discriminacao,
                               opcoes.QuebraDeLinha, "Discriminação do Serviço");
        if (perfil.ComplementaresNoServico)
            xml.Campo(tcStr, "", "InformacoesComplementares", 1, 255, Opcional, nota.OutrasInformacoes);
        // The city is written under the first name of the pair and is mandatory under either one.
        xml.Campo(tcStr, "#33",
                  perfil.MunicipioDaPrestacao ? Ou("MunicipioPrestacaoServico", "CodigoMunicipio")
                                              : Ou("CodigoMunicipio", "MunicipioPrestacaoServico"),
                  1, 7, Obrigatorio, Digitos(servico.CodigoMunicipio), "Código do Município");
        // The lines go inside Servico, after the city, and the list accepts at most 10 of them.
        // The quantity has two decimals and the unit price four; no line total is written.
        if (perfil.ItensServico)
            xml.Lista("ItensServico", "#33a", servico.ItemServico,
                      [&](TItemServicoCollectionItem& linha) {
                          xml.Campo(tcStr, "#33a", "Descricao", 1, 100, Obrigatorio, linha.Descricao,
                                    "Descrição do serviço");
                          xml.Campo(tcDe2, "#33b", "Quantidade", 1, 15, Obrigatorio, linha.Quantidade, "Quantidade");
                          xml.Campo(tcDe4, "#33c", "ValorUnitario", 1, 15, Obrigatorio, linha.ValorUnitario,
                                    "Valor Unitário");
                      })
                .NoMaximo(10, "Quantidade de Itens na lista");
    });
}

// Writes the issuer's document either inside a CpfCnpj group or as a bare element, as the
// provider's row says. The row is consulted just for writing: a reader asks for Cnpj or Cpf
// directly, whichever provider the note came from.
void DescreverPrestador(const LeiauteNFSe& xml, TIdentificacaoPrestador& prestador)
{
    xml.Grupo("Prestador", [&] {
        if (xml.Escrevendo() && xml.PerfilDoProvedor.v1.PrestadorEmCpfCnpj)
            DescreverCpfCnpj(xml, "#34", prestador.Cnpj);
        else
            xml.Campo(tcStr, "#34", Ou("Cnpj", "Cpf"), 14, 14, Obrigatorio, Digitos(prestador.Cnpj), "CNPJ(MF)");
        xml.Campo(tcStr, "#35", "InscricaoMunicipal", 1, 15, Opcional, prestador.InscricaoMunicipal,
                  "Inscrição Municipal");
    });
}

void DescreverTomador(const LeiauteNFSe& xml, TDadosTomador& tomador)
{
    // An empty element in place of a group with nothing to say.
    if (xml.Escrevendo() && TomadorSemDados(tomador)) {
        // The text is replaced by an empty one and the minimum size is 0, so the bare element
        // passes the size check. The return that follows keeps a second Tomador from being
        // written.
        xml.Campo(tcStr, "#", "Tomador", 0, 1, Obrigatorio, EscritoComo(tomador.RazaoSocial, ""));
        return;
    }
    TIdentificacaoTomador& identificacao = tomador.IdentificacaoTomador;
    // One of the three is enough: a taker with just a municipal registration still gets the
    // identification group.
    const bool identificado = !identificacao.CpfCnpj.isEmpty() || !identificacao.InscricaoMunicipal.isEmpty() ||
                              !identificacao.InscricaoEstadual.isEmpty();
    const PerfilV1& perfil = xml.PerfilDoProvedor.v1;
    const bool brasil = perfil.RpsReduzido;
    xml.Grupo(Ou("Tomador", "TomadorServico"), [&] {
        // A taker abroad (state "EX") has no identification group unless the provider's row always
        // wants one. That same setting also opens the group for a taker without any document or
        // registration.
        xml.Se(perfil.IdentificacaoDoTomadorSempre || (tomador.Endereco.UF != "EX" && identificado))
            .Grupo("IdentificacaoTomador", [&] {
                // Writing skips the document when it is empty, so a group opened for a
                // registration alone does not carry an empty CpfCnpj. Reading always asks for it,
                // because the member is not filled yet.
                if (xml.Lendo() || !identificacao.CpfCnpj.isEmpty())
                    DescreverCpfCnpj(xml, "#36", identificacao.CpfCnpj);
                xml.Campo(tcStr, "#37", "InscricaoMunicipal", 1, 15, Opcional, identificacao.InscricaoMunicipal,
                          "Inscrição Municipal");
                if (perfil.InscricaoEstadualDoTomador)
                    xml.Campo(tcStr, "#38", "InscricaoEstadual", 1, 20, Opcional, identificacao.InscricaoEstadual,
                              "Inscrição Estadual");
            });
        xml.Campo(tcStr, "#38", "RazaoSocial", 1, 115, Opcional, tomador.RazaoSocial, "Razão Social ou Nome");
        DescreverEnderecoDoTomador(
            xml, tomador.Endereco,
            {.CidadeEEstado = perfil.CidadeEEstadoDoTomador, .Complemento = ObrigatorioSe(brasil)});
        TContato& contato = tomador.Contato;
        // The reduced RPS has no Contato group: the e-mail and then the telephone stand right in
        // the taker, both mandatory. The other providers get the shared group, with the telephone
        // first and both fields optional.
        if (brasil) {
            xml.Campo(tcStr, "#47", "Email", 1, 80, Obrigatorio, contato.Email, "Endereço de Email");
            xml.Campo(tcStr, "#46", "Telefone", 1, 11, Obrigatorio, Digitos(contato.Telefone), "Telefone");
        } else {
            DescreverContatoDoTomador(xml, contato);
        }
    });
}

// A name or a document opens the group; a municipal registration alone does not.
void DescreverIntermediario(const LeiauteNFSe& xml, TIdentificacaoIntermediarioServico& intermediario)
{
    xml.Se(!intermediario.RazaoSocial.isEmpty() || !intermediario.CpfCnpj.isEmpty()).Grupo("IntermediarioServico", [&] {
        xml.Campo(tcStr, "#48", "RazaoSocial", 1, 115, Opcional, intermediario.RazaoSocial, "Razão Social ou Nome");
        DescreverCpfCnpj(xml, "#49", intermediario.CpfCnpj);
        xml.Campo(tcStr, "#50", "InscricaoMunicipal", 1, 15, Opcional, intermediario.InscricaoMunicipal,
                  "Inscrição Municipal");
    });
}

// Writes how the service is paid. With QtdParcela at 0 the group holds just Condicao with
// "A_VISTA"; with QtdParcela at 3 it holds the note's own condition, the count of 3 and the list
// of installments. The count decides, not the text in Condicao.
void DescreverCondicaoPagamento(const LeiauteNFSe& xml, TCondicaoPagamento& condicao)
{
    xml.Grupo("CondicaoPagamento", [&] {
        // Cash is all that the group then says.
        const bool aVista = xml.Escrevendo() && condicao.QtdParcela <= 0;
        // The fixed text replaces the note's condition in the XML alone; `condicao.Condicao` is
        // not changed by writing.
        xml.Se(aVista).Campo(tcStr, "#53", "Condicao", 1, 15, Obrigatorio, EscritoComo(condicao.Condicao, "A_VISTA"),
                             "Forma de Pagamento");
        const LeiauteNFSe parcelado = xml.Se(!aVista);
        // Condicao is described twice, once per form of payment. SoEscrito takes this second
        // description out of the reading, so the element is not read twice.
        xml.SoEscrito(!aVista).Campo(tcStr, "#53", "Condicao", 1, 15, Obrigatorio, condicao.Condicao,
                                     "Forma de Pagamento");
        parcelado.Campo(tcInt, "#54", "QtdParcela", 1, 3, Obrigatorio, condicao.QtdParcela, "Quantidade de Parcelas");
        // `aVista` is false for a reader whatever the count holds, so the installments are looked
        // for even while QtdParcela is still zero.
        parcelado.Lista("Parcelas", {}, condicao.Parcelas, [&](TParcelasCollectionItem& parcela) {
            xml.Campo(tcInt, "#55", "Parcela", 1, 3, Obrigatorio, parcela.Parcela, "Numero da Parcela");
            xml.Campo(tcDatVcto, "#55", "DataVencimento", 10, 10, Obrigatorio, parcela.DataVencimento,
                      "Data de vencimento");
            xml.Campo(tcDe2, "#55", "Valor", 1, 18, Obrigatorio, parcela.Valor, "Valor da Parcela");
        });
    });
}

// The body of the RPS, shared by both paths of DescreverRpsV1: inside InfRps, or right in the
// current group when a note is read without it. The order of the calls is the order of the
// elements.
void DescreverGruposDoRps(const LeiauteNFSe& xml, TNFSe& nota, const OpcoesDoRps& opcoes)
{
    const PerfilV1& perfil = xml.PerfilDoProvedor.v1;
    const bool brasil = perfil.RpsReduzido;
    DescreverIdentificacaoRps(xml, nota.IdentificacaoRps);
    xml.Campo(tcDatHor, "#4", "DataEmissao", 19, 19, Obrigatorio, nota.DataEmissao, "Data de emissão");
    xml.Campo(tcStr, "#5", "NaturezaOperacao", 1, 1, Obrigatorio, nota.NaturezaOperacao,
              "Indicador de Natureza de Operação");
    // Two things keep the special regime out: a provider whose row sets SemRegimeEspecial, and a
    // note with retNenhum.
    xml.Se(!perfil.SemRegimeEspecial && nota.RegimeEspecialTributacao != retNenhum)
        .Campo(tcStr, "#6", "RegimeEspecialTributacao", 1, 1, Opcional, nota.RegimeEspecialTributacao,
               "Regime Especial de Tributação do ISSQN");
    xml.Se(!brasil).Campo(tcStr, "#7", "OptanteSimplesNacional", 1, 1, Obrigatorio, nota.OptanteSimplesNacional,
                          "Indicador do Optante pelo Simples Nacional");
    xml.Se(!brasil).Campo(tcStr, "#8", "IncentivadorCultural", 1, 1, Obrigatorio, nota.IncentivadorCultural,
                          "Indicador de Incentivador Cultural");
    // Each where its provider's schema has it.
    const OutrasInformacoesV1 onde = perfil.OutrasInformacoes;
    // The text has three possible places, each tested against the one value in the provider's row,
    // so at most one of them writes it. Under a value that matches none of the three it is not
    // written here. The same string feeds InformacoesComplementares in DescreverServico for the
    // providers that keep it in the service.
    const auto outrasInformacoes = [&](const LeiauteNFSe& lugar) {
        lugar.Campo(tcStr, "#11", "OutrasInformacoes", 1, 255, Opcional, nota.OutrasInformacoes, "Outras Informações");
    };
    outrasInformacoes(Lugar(xml, true, onde == OutrasInformacoesV1::AntesDoStatus));
    xml.Campo(tcStr, "#9", "Status", 1, 1, Obrigatorio, nota.Status, "Indicador de Status");
    outrasInformacoes(Lugar(xml, false, onde == OutrasInformacoesV1::DepoisDoStatus));
    // The number of the substituted RPS decides: without one the whole group is left out.
    DescreverRpsSubstituido(xml.Se(!nota.RpsSubstituido.Numero.isEmpty()), nota.RpsSubstituido);
    outrasInformacoes(Lugar(xml, false, onde == OutrasInformacoesV1::DepoisDoSubstituido));
    DescreverServico(xml, nota, opcoes);
    DescreverPrestador(xml, nota.Prestador);
    DescreverTomador(xml, nota.Tomador);
    DescreverIntermediario(xml, nota.IntermediarioServico);
    DescreverConstrucaoCivil(xml, nota.ConstrucaoCivil,
                             perfil.ContrucaoCivil ? Ou("ContrucaoCivil", "ConstrucaoCivil")
                                                   : Ou("ConstrucaoCivil", "ContrucaoCivil"));
    if (perfil.CondicaoPagamento)
        DescreverCondicaoPagamento(xml, nota.CondicaoPagamento);
}

} // namespace

void DescreverRpsV1(const LeiauteNFSe& xml, TNFSe& nota, const OpcoesDoRps& opcoes)
{
    // The lookup comes before the group is opened, since a reader that finds no InfRps must take
    // the fields from where it stands. A writer never takes this path and always wraps them.
    if (xml.Lendo() && !xml.GrupoLido().Grupo("InfRps")) {
        DescreverGruposDoRps(xml, nota, opcoes);
        return;
    }
    xml.Grupo("InfRps", [&] {
        // The reduced RPS is identified by its own number, the others by the note's InfID. The
        // value is a copy and the attribute is just written, so reading does not fill InfID here.
        // With no attribute name in the options nothing is written.
        QString id = xml.PerfilDoProvedor.v1.RpsReduzido ? nota.IdentificacaoRps.Numero : nota.InfID.ID;
        xml.SoEscrito(!opcoes.Identificador.isEmpty()).Atributo(opcoes.Identificador.toUtf8(), id);
        DescreverGruposDoRps(xml, nota, opcoes);
    });
}

} // namespace velvora::nfse
