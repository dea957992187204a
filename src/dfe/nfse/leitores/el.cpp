// The EL layout's RPS: the provider's and the taker's data in groups of their own, one Servico per line.
#include "base/texto.h"
#include "dfe/nfse/leitor.h"
#include "dfe/nfse/leitores/leitura.h"

namespace velvora::nfse {

using namespace leitura;

namespace {

// The rows target the whole note and not TDadosPrestador, because this group also carries
// note-level data: the Simples option, the nature of the operation and the special regime.
constexpr Linha<TNFSe> kPrestador[] = {
    {"RazaoSocial", [](const Conteudo& c, TNFSe& n) { n.PrestadorServico.RazaoSocial = c.Texto(); }},
    {"NomeFantasia", [](const Conteudo& c, TNFSe& n) { n.PrestadorServico.NomeFantasia = c.Texto(); }},
    {"IncentivadorCultural", Em<&TNFSe::IncentivadorCultural>},
    {"OptanteSimplesNacional", Em<&TNFSe::OptanteSimplesNacional>},
    {"NaturezaOperacao", Em<&TNFSe::NaturezaOperacao>},
    {"RegimeEspecialTributacao", Em<&TNFSe::RegimeEspecialTributacao>},
};

// Shared by the provider and the taker, whose Endereco groups use the same names. It has no row
// for the city's name, which LerRPS_EL reads separately for the taker.
constexpr Linha<TEndereco> kEndereco[] = {
    {"Logradouro", Em<&TEndereco::Endereco>},
    {"LogradouroNumero", Em<&TEndereco::Numero>},
    {"LogradouroComplemento", Em<&TEndereco::Complemento>},
    {"Bairro", Em<&TEndereco::Bairro>},
    {"CodigoMunicipio", Em<&TEndereco::CodigoMunicipio>},
    {"Uf", Em<&TEndereco::UF>},
    {"Cep", Em<&TEndereco::CEP>},
};

// Serves the Contato group of both parties.
constexpr Linha<TContato> kContato[] = {
    {"Telefone", Em<&TContato::Telefone>},
    {"Email", Em<&TContato::Email>},
};

// One service line. Aliquota is stored here as written and is converted by LerRPS_EL afterwards;
// the description goes through EmAte with a limit of 255.
constexpr Linha<TItemServicoCollectionItem> kItem[] = {
    {"Quantidade", Em<&TItemServicoCollectionItem::Quantidade>},
    {"Unidade", Em<&TItemServicoCollectionItem::Unidade>},
    {"ValorUnitario", Em<&TItemServicoCollectionItem::ValorUnitario>},
    {"Descricao", EmAte<&TItemServicoCollectionItem::Descricao, 255>},
    {"Aliquota", Em<&TItemServicoCollectionItem::Aliquota>},
    {"ValorServico", Em<&TItemServicoCollectionItem::ValorServicos>},
    {"ValorIssqn", Em<&TItemServicoCollectionItem::ValorIss>},
};

// The RPS totals as the Valores group states them. They are read, not summed from the lines, so
// they stay independent of what kItem stores.
constexpr Linha<TValores> kValores[] = {
    {"ValorServicos", Em<&TValores::ValorServicos>},
    {"ValorIss", Em<&TValores::ValorIss>},
    {"ValorLiquidoNfse", Em<&TValores::ValorLiquidoNfse>},
    {"ValorDeducoes", Em<&TValores::ValorDeducoes>},
    {"ValorPis", Em<&TValores::ValorPis>},
    {"ValorCofins", Em<&TValores::ValorCofins>},
    {"ValorInss", Em<&TValores::ValorInss>},
    {"ValorIr", Em<&TValores::ValorIr>},
    {"ValorCsll", Em<&TValores::ValorCsll>},
    {"OutrasRetencoes", Em<&TValores::OutrasRetencoes>},
    {"ValorIssRetido", Em<&TValores::ValorIssRetido>},
};

} // namespace

// Returns true even when there is no Rps element, and the note is then left as it was. Each group
// inside it is optional too: a missing one skips its own block and the reading goes on.
bool TNFSeR::LerRPS_EL()
{
    TNFSe& nota = Nota();
    if (!Leitor.rExtrai(1, "Rps"))
        return true;
    // Id and DataEmissao belong to the Rps group itself, so they are read before the next
    // extraction puts another group in Leitor.Grupo.
    nota.InfID.ID = Texto(Leitor.Grupo, "Id");
    nota.DataEmissao = Leitor.rCampo("DataEmissao").DataHora();
    // The braces fill the identification by position: number, series, type. They replace it as a
    // whole, so a member absent from the group does not keep an older value.
    if (Leitor.rExtrai(2, "IdentificacaoRps"))
        nota.IdentificacaoRps = {Texto(Leitor.Grupo, "Numero"), Texto(Leitor.Grupo, "Serie"),
                                 Leitor.rCampo("Tipo").Codigo<TnfseTipoRPS>()};

    if (Leitor.rExtrai(2, "DadosPrestador")) {
        TDadosPrestador& prestador = nota.PrestadorServico;
        // Takes the note, as the rows of kPrestador require, and runs before the nested
        // extractions, while Leitor.Grupo is still DadosPrestador.
        Ler(Leitor.Grupo, kPrestador, nota);
        // Level 3 is for groups nested in the level 2 group just extracted. Endereco and Contato
        // exist under the taker as well, so these calls must stay within the provider's block.
        if (Leitor.rExtrai(3, "IdentificacaoPrestador")) {
            prestador.IdentificacaoPrestador.Cnpj = Texto(Leitor.Grupo, "CpfCnpj");
            prestador.IdentificacaoPrestador.InscricaoMunicipal = Texto(Leitor.Grupo, "InscricaoMunicipal");
        }
        if (Leitor.rExtrai(3, "Endereco"))
            Ler(Leitor.Grupo, kEndereco, prestador.Endereco);
        if (Leitor.rExtrai(3, "Contato"))
            Ler(Leitor.Grupo, kContato, prestador.Contato);
    }

    // Same shape as the provider's block, except that the name is the only field taken from the
    // DadosTomador group directly.
    if (Leitor.rExtrai(2, "DadosTomador")) {
        TDadosTomador& tomador = nota.Tomador;
        tomador.RazaoSocial = Texto(Leitor.Grupo, "RazaoSocial");
        // The name above is read first because this call moves Leitor.Grupo on to the nested
        // group.
        if (Leitor.rExtrai(3, "IdentificacaoTomador")) {
            tomador.IdentificacaoTomador.CpfCnpj = Texto(Leitor.Grupo, "CpfCnpj");
            tomador.IdentificacaoTomador.InscricaoMunicipal = Texto(Leitor.Grupo, "InscricaoMunicipal");
        }
        if (Leitor.rExtrai(3, "Endereco")) {
            Ler(Leitor.Grupo, kEndereco, tomador.Endereco);
            // Comes from the same Endereco group as the table's fields, so it must be read before
            // Contato is extracted.
            tomador.Endereco.xMunicipio = Texto(Leitor.Grupo, "Municipio");
        }
        if (Leitor.rExtrai(3, "Contato"))
            Ler(Leitor.Grupo, kContato, tomador.Contato);
    }

    // Every line is read; the service's code is the first line's.
    if (Leitor.rExtrai(2, "Servicos")) {
        // Positions start at 1 and the loop stops at the first one not found; an empty Servicos
        // adds no items.
        for (int i = 1; Leitor.rExtrai(3, "Servico", "Servico", i); ++i) {
            // The note has a single ItemListaServico, so codes on the second and later lines are
            // not read.
            if (i == 1)
                nota.Servico.ItemListaServico = SomenteNumeros(Texto(Leitor.Grupo, "CodigoServico116"));
            // Appended to whatever items the note already holds; the reference is used only within
            // this pass.
            TItemServicoCollectionItem& item = nota.Servico.ItemServico.emplace_back();
            Ler(Leitor.Grupo, kItem, item);
            // Needs the rate that the table has just stored, and rewrites it in place according to
            // the provider.
            item.Aliquota = AliquotaDoRps(Provedor, item.Aliquota);
        }
    }
    // Valores is a sibling of Servicos, hence level 2 again. It fills the service's totals and
    // leaves the items untouched.
    if (Leitor.rExtrai(2, "Valores"))
        Ler(Leitor.Grupo, kValores, nota.Servico.Valores);
    return true;
}

} // namespace velvora::nfse
