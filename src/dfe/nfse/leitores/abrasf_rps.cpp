// The RPS of the ABRASF layouts, versions 1 and 2. The groups of an RPS lie one level below its wrapper (InfRps, or
// the declaration of version 2), or right under Rps when there is none.
#include "dfe/nfse/leiaute/abrasf.h"
#include "dfe/nfse/leitor.h"
#include "dfe/nfse/leitores/abrasf.h"

#include <QScopedValueRollback>

namespace velvora::nfse {

using namespace leitura;

namespace {

constexpr Linha<TNFSe> kDeclaracao[] = {
    {"RegimeEspecialTributacao", Em<&TNFSe::RegimeEspecialTributacao>},
    {"OptanteSimplesNacional", Em<&TNFSe::OptanteSimplesNacional>},
    {"IncentivoFiscal", Em<&TNFSe::IncentivadorCultural>},
    {"Producao", Em<&TNFSe::Producao>},
};

constexpr Linha<TDadosServico> kListaServicos[] = {
    {"ResponsavelRetencao", Em<&TDadosServico::ResponsavelRetencao>},
    {"CodigoMunicipio", Em<&TDadosServico::CodigoMunicipio>},
    {"CodigoPais", Em<&TDadosServico::CodigoPais>},
    {"ExigibilidadeISS", Em<&TDadosServico::ExigibilidadeISS>},
    {"MunicipioIncidencia", Em<&TDadosServico::MunicipioIncidencia>},
};

constexpr Linha<TItemServicoCollectionItem> kItemV2[] = {
    {"ValorServicos", Em<&TItemServicoCollectionItem::ValorServicos>},
    {"ValorDeducoes", Em<&TItemServicoCollectionItem::ValorDeducoes>},
    {"ValorIss", Em<&TItemServicoCollectionItem::ValorIss>},
    {"Aliquota", Em<&TItemServicoCollectionItem::Aliquota>},
    {"BaseCalculo", Em<&TItemServicoCollectionItem::BaseCalculo>},
};

constexpr Linha<TDadosServico> kServicoV2[] = {
    {"ResponsavelRetencao", Em<&TDadosServico::ResponsavelRetencao>},
    {"CodigoCnae", Em<&TDadosServico::CodigoCnae>},
    {"Discriminacao", Em<&TDadosServico::Discriminacao>},
    {"CodigoMunicipio", Em<&TDadosServico::CodigoMunicipio>},
    {"CodigoPais", Em<&TDadosServico::CodigoPais>},
    {"MunicipioIncidencia", Em<&TDadosServico::MunicipioIncidencia>},
    {"CodigoTributacaoMunicipio", Em<&TDadosServico::CodigoTributacaoMunicipio>},
};

/// The providers whose withheld ISS is the ISS itself when it is withheld.
constexpr bool IssRetidoPeloValorDoIss(TnfseProvedor provedor)
{
    return Entre(provedor, {proISSe, proFiorilli, proNEAInformatica, proVersaTecnologia});
}

} // namespace

void TNFSeR::LerIntermediarioABRASF(int nivel)
{
    if (Leitor.rExtrai(nivel, "IntermediarioServico")) {
        TIdentificacaoIntermediarioServico& intermediario = Nota().IntermediarioServico;
        intermediario.RazaoSocial = Texto(Leitor.Grupo, "RazaoSocial");
        intermediario.InscricaoMunicipal = Texto(Leitor.Grupo, "InscricaoMunicipal");
        if (Leitor.rExtrai(nivel + 1, "CpfCnpj"))
            intermediario.CpfCnpj = CpfOuCnpj(Leitor.Grupo);
    }
}

void TNFSeR::LerTomadorABRASF(int nivel, bool v2)
{
    TDadosTomador& tomador = Nota().Tomador;
    const Trecho grupo = Leitor.Grupo;
    tomador.RazaoSocial = Texto(grupo, "RazaoSocial");
    if (v2)
        tomador.IdentificacaoTomador.InscricaoEstadual = Texto(grupo, "InscricaoEstadual");
    LerEndereco(grupo, tomador.Endereco, false, false);
    if (v2 && tomador.Endereco.CodigoMunicipio.isEmpty())
        tomador.Endereco.CodigoMunicipio = Texto(grupo, "CodigoMunicipioIBGE");
    FecharEndereco(tomador.Endereco, Nota().PrestadorServico.Endereco.UF);

    LerIdentificacaoDoTomador(nivel, false);
}

void TNFSeR::LerIdentificacaoDoTomador(int nivel, bool numeroSemGrupo)
{
    TDadosTomador& tomador = Nota().Tomador;
    if (Leitor.rExtrai(nivel + 1, "IdentificacaoTomador")) {
        tomador.IdentificacaoTomador.InscricaoMunicipal = Texto(Leitor.Grupo, "InscricaoMunicipal");
        if (Leitor.rExtrai(nivel + 2, "CpfCnpj")) {
            tomador.IdentificacaoTomador.CpfCnpj = CpfOuCnpj(Leitor.Grupo);
            // A number written right in the group.
            if (numeroSemGrupo && tomador.IdentificacaoTomador.CpfCnpj.isEmpty())
                tomador.IdentificacaoTomador.CpfCnpj = Leitor.Grupo.Interior().Texto();
        }
    }
    if (Leitor.rExtrai(nivel + 1, "Contato")) {
        tomador.Contato.Telefone = Texto(Leitor.Grupo, "Telefone");
        tomador.Contato.Email = Texto(Leitor.Grupo, "Email");
    }
}

bool TNFSeR::LerRPS_ABRASFv1()
{
    TNFSe& nota = Nota();
    if (!Leitor.Grupo.Grupo("InfRps") && !Leitor.rExtrai(1, "Rps"))
        return true;
    DescreverRpsV1(LeiauteNFSe(dfe::Leiaute(Leitor), Provedor), nota);

    // What the description leaves to the reader.
    const Trecho infRps = Leitor.Grupo.Grupo("InfRps");
    const Trecho grupos = infRps ? infRps : Leitor.Grupo;
    nota.DataEmissaoRps = Dia(grupos.Campo("DataEmissao"));
    if (grupos.Grupo("IdentificacaoRps"))
        nota.InfID.ID = IdDoRps(nota.IdentificacaoRps);
    if (const Trecho servico = grupos.Grupo("Servico")) {
        TDadosServico& dados = nota.Servico;
        dados.Descricao.clear();
        dados.CodigoMunicipio = CompletarMunicipio(dados.CodigoMunicipio);
        const QScopedValueRollback dentro(Leitor.Grupo, servico);
        LerItemListaServico();
        if (servico.Grupo("Valores"))
            dados.Valores.Aliquota = AliquotaDoRps(Provedor, dados.Valores.Aliquota);
    }
    if (grupos.Grupo("Tomador") || grupos.Grupo("TomadorServico"))
        FecharEndereco(nota.Tomador.Endereco, nota.PrestadorServico.Endereco.UF);
    return true;
}

bool TNFSeR::LerRPS_ABRASFv2()
{
    TNFSe& nota = Nota();
    TDadosServico& servico = nota.Servico;
    // The declaration holds every group; the outer Rps ends where the inner one closes.
    const int declaracao = Leitor.rExtrai(2, "InfDeclaracaoPrestacaoServico")   ? 2
                           : Leitor.rExtrai(1, "InfDeclaracaoPrestacaoServico") ? 1
                                                                                : 0;
    const int nivel = std::max(declaracao, 1) + 1;

    if (Leitor.rExtrai(nivel, "ValoresServico")) {
        servico.Valores.ValorServicos = Leitor.rCampo("ValorServicos").Moeda();
        servico.Valores.ValorLiquidoNfse = Leitor.rCampo("ValorLiquidoNfse").Moeda();
        servico.Valores.ValorIss = Leitor.rCampo("ValorIss").Moeda();
    }
    // The service lines stand in ListaServicos, or, for one provider, right in the declaration; the list then
    // holds the service's codes and stands for its single group.
    const bool lista = bool(Leitor.rExtrai(nivel, "ListaServicos"));
    if (lista) {
        Ler(Leitor.Grupo, kListaServicos, servico);
        servico.Valores.IssRetido = Leitor.rCampo("IssRetido").Codigo<TnfseSituacaoTributaria>();
        servico.Valores.Aliquota = Leitor.rCampo("Aliquota").Moeda();
        LerItemListaServico();
    }
    if (lista || Provedor == proSystemPro) {
        const int nivelDoItem = lista ? nivel + 1 : nivel;
        for (int i = 1; Leitor.rExtrai(nivelDoItem, "Servico", "Servico", i); ++i) {
            TItemServicoCollectionItem& item = servico.ItemServico.emplace_back();
            item.Descricao = Texto(Leitor.Grupo, "Discriminacao");
            if (Leitor.rExtrai(nivelDoItem + 1, "Valores"))
                Ler(Leitor.Grupo, kItemV2, item);
        }
    }
    if (declaracao == 0)
        return true;

    Leitor.rExtrai(declaracao, "InfDeclaracaoPrestacaoServico");
    if (Provedor == ProTecnos)
        nota.Competencia = Leitor.rCampo("Competencia").DataHora().toString(kFormatoDataHora);
    else
        nota.Competencia = Texto(Leitor.Grupo, "Competencia");
    Ler(Leitor.Grupo, kDeclaracao, nota);

    // Some layouts keep the identification right in the declaration, without the Rps group.
    const bool rps = bool(Leitor.rExtrai(nivel, "Rps"));
    if (rps) {
        nota.DataEmissao = nota.DataEmissaoRps = Dia(Leitor.rCampo("DataEmissao"));
        nota.Status = Leitor.rCampo("Status").Codigo<TnfseStatusRPS>();
    }
    if (Leitor.rExtrai(rps ? nivel + 1 : nivel, "IdentificacaoRps")) {
        Ler(Leitor.Grupo, kIdentificacao, nota.IdentificacaoRps);
        nota.InfID.ID = IdDoRps(nota.IdentificacaoRps);
    }

    if (!lista && Leitor.rExtrai(nivel, "Servico")) {
        Ler(Leitor.Grupo, kServicoV2, servico);
        servico.Valores.IssRetido = Leitor.rCampo("IssRetido").Codigo<TnfseSituacaoTributaria>();
        servico.ExigibilidadeISS =
            Leitor.rCampo(Provedor == proABase ? "Exigibilidade" : "ExigibilidadeISS").Codigo<TnfseExigibilidadeISS>();
        servico.Descricao.clear();
        LerItemListaServico();
        if (Leitor.rExtrai(nivel + 1, "Valores")) {
            Ler(Leitor.Grupo, kValoresV2, servico.Valores);
            servico.Valores.ValorIssRetido = !IssRetidoPeloValorDoIss(Provedor)
                                                 ? Leitor.rCampo("ValorIssRetido").Moeda()
                                             : servico.Valores.IssRetido == stRetencao ? servico.Valores.ValorIss
                                                                                       : Currency();
        }
    }

    if (Leitor.rExtrai(nivel, "Prestador")) {
        TIdentificacaoPrestador& identificacao = nota.PrestadorServico.IdentificacaoPrestador;
        identificacao.InscricaoMunicipal = Texto(Leitor.Grupo, "InscricaoMunicipal");
        nota.Prestador.InscricaoMunicipal = identificacao.InscricaoMunicipal;
        if (Provedor == proDigifred) {
            if (Leitor.rExtrai(nivel + 1, "CpfCnpj"))
                identificacao.Cnpj = CpfOuCnpj(Leitor.Grupo);
        } else {
            // An issuer may be a person, identified by its CPF.
            identificacao.Cnpj = Texto(Leitor.Grupo, "Cnpj");
            if (identificacao.Cnpj.isEmpty())
                identificacao.Cnpj = Texto(Leitor.Grupo, "Cpf");
        }
        nota.Prestador.Cnpj = identificacao.Cnpj;
    }

    if (Leitor.rExtrai(nivel, "Tomador") || Leitor.rExtrai(nivel, "TomadorServico"))
        LerTomadorABRASF(nivel, true);
    return true;
}

} // namespace velvora::nfse
