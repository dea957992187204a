// The Agili layouts: the first (ve100) with negative codes in groups of their own, the second with the ABRASF
// codes; the service lines stand in ListaServico.
#include "base/texto.h"
#include "dfe/nfse/leitor.h"
#include "dfe/nfse/leitores/leitura.h"

namespace velvora::nfse {

using namespace leitura;

namespace {

// Translates Agili codes through small tables and reads the RPS and the NFS-e of both layouts into
// the note. Each reader goes through the service lines first and keeps one item code from them,
// which later stands for the whole service when the declaration's totals are read. The version
// decides tag names and, for several codes, whether they come from groups of their own through
// LerCodigosAgili or from fields of the declaration. Groups are found by level and name, and
// finding one moves Leitor.Grupo, so direct fields are read before their subgroups.
template <class E>
struct CodigoAgili {
    const char* codigo;
    E valor;
};

// Compares row by row, ignoring case, and returns the first match. Without one, ok becomes false
// and the first row's value is returned, so the order of a table fixes its default. In
// kExigibilidade "-7" gives exiSuspensaProcessoAdministrativo, while "9" gives exiExigivel with ok
// false.
template <class E, size_t N>
E PeloCodigo(bool& ok, const QString& texto, const CodigoAgili<E> (&codigos)[N])
{
    for (const CodigoAgili<E>& linha : codigos) {
        if (texto.compare(QLatin1StringView(linha.codigo), Qt::CaseInsensitive) == 0) {
            ok = true;
            return linha.valor;
        }
    }
    ok = false;
    return codigos[0].valor;
}

constexpr CodigoAgili<TnfseSimNao> kSimNao[] = {{"1", snSim}, {"0", snNao}};
// Two codes share rtPrestador, so the table cannot be turned around to find a single code for a
// value.
constexpr CodigoAgili<TnfseResponsavelRetencao> kResponsavel[] = {
    {"-1", ptTomador}, {"-2", rtPrestador}, {"-3", rtPrestador}};
// There is no row for "-3": it ends as retNenhum with ok false, like other unlisted codes.
constexpr CodigoAgili<TnfseRegimeEspecialTributacao> kRegime[] = {
    {"-1", retNenhum},
    {"-2", retEstimativa},
    {"-4", retCooperativa},
    {"-5", retMicroempresarioIndividual},
    {"-6", retMicroempresarioEmpresaPP},
};
constexpr CodigoAgili<TnfseExigibilidadeISS> kExigibilidade[] = {
    {"-1", exiExigivel},
    {"-2", exiNaoIncidencia},
    {"-3", exiIsencao},
    {"-4", exiExportacao},
    {"-5", exiImunidade},
    {"-6", exiSuspensaDecisaoJudicial},
    {"-7", exiSuspensaProcessoAdministrativo},
};
// The first row is also the fallback, so an unlisted type is taken as trRPS.
constexpr CodigoAgili<TnfseTipoRPS> kTipoRps[] = {{"-2", trRPS}, {"-4", trNFConjugada}, {"-5", trCupom}};

/// A code whose no-match case needs no telling.
template <auto conversao>
auto Agili(const Conteudo& conteudo)
{
    // Needed for the converter's signature and then dropped; the caller receives the table's first
    // value when nothing matches.
    bool ok = false;
    return conversao(ok, conteudo.Texto());
}

} // namespace

// This converter and the ones after it bind a table to PeloCodigo. Callers that must tell an
// unknown code from the default have to look at ok, since the value alone does not show it.
TnfseSimNao StrToSimNaoAgili(bool& ok, const QString& texto)
{
    return PeloCodigo(ok, texto, kSimNao);
}
TnfseResponsavelRetencao StrToResponsavelRetencaoAgili(bool& ok, const QString& texto)
{
    return PeloCodigo(ok, texto, kResponsavel);
}
TnfseRegimeEspecialTributacao StrToRegimeEspecialTributacaoAgili(bool& ok, const QString& texto)
{
    return PeloCodigo(ok, texto, kRegime);
}
TnfseExigibilidadeISS StrToExigibilidadeISSAgili(bool& ok, const QString& texto)
{
    return PeloCodigo(ok, texto, kExigibilidade);
}
TnfseTipoRPS StrToTipoRPSAgili(bool& ok, const QString& texto)
{
    return PeloCodigo(ok, texto, kTipoRps);
}

// Expects Leitor.Grupo on the customer's group, found at nivel. The address is closed with the
// provider's UF, so a provider address has to be in the note by then for it to count.
void TNFSeR::LerTomadorAgili(int nivel, bool ibge)
{
    TDadosTomador& tomador = Nota().Tomador;
    // The address fields all come from this one group; the identification at the end works through
    // Leitor.Grupo instead.
    const Trecho grupo = Leitor.Grupo;
    tomador.RazaoSocial = Texto(grupo, "RazaoSocial");
    TEndereco& endereco = tomador.Endereco;
    endereco.TipoLogradouro = Texto(grupo, "TipoLogradouro");
    endereco.Endereco = Texto(grupo, "Logradouro");
    endereco.Numero = Texto(grupo, "Numero");
    endereco.Complemento = Texto(grupo, "Complemento");
    endereco.Bairro = Texto(grupo, "Bairro");
    // The RPS asks for the IBGE tag in both versions, the NFS-e only in ve100.
    endereco.CodigoMunicipio = Texto(grupo, ibge ? "CodigoMunicipioIBGE" : "CodigoMunicipio");
    endereco.UF = Texto(grupo, "Uf");
    endereco.CEP = Texto(grupo, "Cep");
    FecharEndereco(endereco, Nota().PrestadorServico.Endereco.UF);
    // Last, because it moves the current group. The false means that a number written outside the
    // inner CPF or CNPJ tag is not taken.
    LerIdentificacaoDoTomador(nivel, false);
}

// Reads the first layout's code groups, which lie at level 1 and hold their value in Codigo. The
// name of the exigibility group is a parameter because the RPS and the NFS-e spell it differently.
// The result tells only whether MunicipioIncidencia was found; the other groups may be missing
// without changing it.
bool TNFSeR::LerCodigosAgili(std::string_view exigibilidade)
{
    TNFSe& nota = Nota();
    TDadosServico& servico = nota.Servico;
    if (Leitor.rExtrai(1, "ResponsavelISSQN"))
        servico.ResponsavelRetencao = Agili<StrToResponsavelRetencaoAgili>(Leitor.rCampo("Codigo"));
    if (Leitor.rExtrai(1, "RegimeEspecialTributacao"))
        nota.RegimeEspecialTributacao = Agili<StrToRegimeEspecialTributacaoAgili>(Leitor.rCampo("Codigo"));
    if (Leitor.rExtrai(1, exigibilidade))
        servico.ExigibilidadeISS = Agili<StrToExigibilidadeISSAgili>(Leitor.rCampo("Codigo"));
    if (!Leitor.rExtrai(1, "MunicipioIncidencia"))
        return false;
    servico.MunicipioIncidencia = Leitor.rCampo("CodigoMunicipioIBGE").Inteiro();
    // The municipality of incidence also serves as that of the service, kept as text.
    servico.CodigoMunicipio = QString::number(servico.MunicipioIncidencia);
    return true;
}

// Returns true on every path, also when there is no declaration; the lines and, in ve100, the code
// groups are then already in the note.
bool TNFSeR::LerRPS_Agili()
{
    TNFSe& nota = Nota();
    TDadosServico& servico = nota.Servico;
    const bool v1 = VersaoNFSe == ve100;
    QString item;
    if (Leitor.rExtrai(1, "ListaServico")) {
        // Lines are numbered from 1 and the loop ends at the first index not found, so a
        // ListaServico without lines leaves the item code empty.
        for (int i = 1; Leitor.rExtrai(2, "DadosServico", "DadosServico", i); ++i) {
            TItemServicoCollectionItem& linha = servico.ItemServico.emplace_back();
            // One text, cut to the same limit, fills both members.
            linha.Descricao = linha.Discriminacao = Leitor.rCampo("Discriminacao").Texto(2000);
            linha.ValorServicos = Leitor.rCampo("ValorServico").Moeda();
            linha.DescontoIncondicionado = Leitor.rCampo("ValorDesconto").Moeda();
            linha.Quantidade = Leitor.rCampo("Quantidade").Moeda();
            linha.CodLCServ = ItemDaLista(Texto(Leitor.Grupo, "ItemLei116"));
            // The first line speaks for the whole service, even if its code is empty; later lines
            // do not replace it.
            if (i == 1)
                item = linha.CodLCServ;
        }
    }
    // The version is tested first, so the second layout never enters LerCodigosAgili. The country
    // is set only when a municipality of incidence was found.
    if (v1 && LerCodigosAgili("ExigibilidadeISSQN"))
        servico.CodigoPais = 1058;

    // The declaration may lie at level 2 or 1, and the deeper place is tried first. The number
    // keeps the level found, 0 meaning none, while the search itself leaves Leitor.Grupo on the
    // declaration.
    const int declaracao = Leitor.rExtrai(2, "InfDeclaracaoPrestacaoServico")   ? 2
                           : Leitor.rExtrai(1, "InfDeclaracaoPrestacaoServico") ? 1
                                                                                : 0;
    if (declaracao == 0)
        return true;
    const Trecho grupo = Leitor.Grupo;
    nota.OptanteSimplesNacional = Agili<StrToSimNaoAgili>(grupo.Campo("OptanteSimplesNacional"));
    if (v1) {
        nota.NfseSubstituida = Texto(grupo, "NfseSubstituida");
        nota.IncentivadorCultural = Agili<StrToSimNaoAgili>(grupo.Campo("IncentivoFiscal"));
    } else {
        // The second layout has these as plain fields of the declaration; in the first one
        // LerCodigosAgili has already stored them.
        nota.RegimeEspecialTributacao = grupo.Campo("RegimeEspecialTributacao").Codigo<TnfseRegimeEspecialTributacao>();
        servico.ResponsavelRetencao = grupo.Campo("ResponsavelRetencao").Codigo<TnfseResponsavelRetencao>();
        servico.ExigibilidadeISS = grupo.Campo("ExigibilidadeIss").Codigo<TnfseExigibilidadeISS>();
        servico.MunicipioIncidencia = grupo.Campo("MunicipioIncidencia").Inteiro();
        servico.CodigoMunicipio = QString::number(servico.MunicipioIncidencia);
    }
    nota.Producao = Agili<StrToSimNaoAgili>(grupo.Campo("Producao"));
    servico.CodigoCnae = Texto(grupo, "CodigoAtividadeEconomica");
    servico.ItemListaServico = item;
    // The lookup takes the code reduced to its digits, so "14.01" is searched as "1401".
    servico.xItemListaServico = DescricaoDoServico(SomenteNumeros(item));

    TValores& valores = servico.Valores;
    servico.NumeroProcesso = Texto(grupo, v1 ? "BeneficioProcesso" : "NumeroProcesso");
    valores.ValorServicos = grupo.Campo("ValorServicos").Moeda();
    valores.DescontoIncondicionado = grupo.Campo("ValorDescontos").Moeda();
    valores.ValorPis = grupo.Campo("ValorPis").Moeda();
    valores.ValorCofins = grupo.Campo("ValorCofins").Moeda();
    valores.ValorInss = grupo.Campo("ValorInss").Moeda();
    valores.ValorIr = grupo.Campo(v1 ? "ValorIrrf" : "ValorIr").Moeda();
    valores.ValorCsll = grupo.Campo("ValorCsll").Moeda();
    valores.valorOutrasRetencoes = grupo.Campo("ValorOutrasRetencoes").Moeda();
    valores.BaseCalculo = grupo.Campo(v1 ? "ValorBaseCalculoISSQN" : "ValorBaseCalculoIss").Moeda();
    valores.Aliquota = grupo.Campo(v1 ? "AliquotaISSQN" : "Aliquota").Moeda();
    valores.ValorIss = grupo.Campo(v1 ? "ValorISSQNCalculado" : "ValorIss").Moeda();
    // The document gives a yes or no, not an amount: with a ValorIss of 50, "1" gives 50 and "0"
    // gives 0. ValorIss must therefore be read before this.
    valores.ValorIssRetido =
        Agili<StrToSimNaoAgili>(grupo.Campo(v1 ? "ISSQNRetido" : "IssRetido")) == snSim ? valores.ValorIss : Currency();
    valores.ValorLiquidoNfse = grupo.Campo("ValorLiquido").Moeda();
    if (v1)
        nota.OutrasInformacoes = Texto(grupo, "Observacao");

    // Subgroups lie one level below the declaration: at 3 when it was found at 2, at 2 when it was
    // found at 1.
    const int nivel = declaracao + 1;
    if (Leitor.rExtrai(nivel, "Rps")) {
        // The RPS date is used as the note's issue date too.
        nota.DataEmissao = nota.DataEmissaoRps = Dia(Leitor.rCampo("DataEmissao"));
        if (Leitor.rExtrai(nivel + 1, "IdentificacaoRps")) {
            nota.IdentificacaoRps.Numero = Texto(Leitor.Grupo, "Numero");
            nota.IdentificacaoRps.Serie = Texto(Leitor.Grupo, "Serie");
            // The first layout writes the type with Agili's negative codes, the second with the
            // common ones.
            nota.IdentificacaoRps.Tipo =
                v1 ? Agili<StrToTipoRPSAgili>(Leitor.rCampo("Tipo")) : Leitor.rCampo("Tipo").Codigo<TnfseTipoRPS>();
            nota.InfID.ID = IdDoRps(nota.IdentificacaoRps);
        }
    }
    if (Leitor.rExtrai(nivel, "IdentificacaoPrestador")) {
        TIdentificacaoPrestador& prestador = nota.PrestadorServico.IdentificacaoPrestador;
        // Each value goes into both provider records, so that code reading either finds the same
        // identification.
        prestador.InscricaoMunicipal = nota.Prestador.InscricaoMunicipal = Texto(Leitor.Grupo, "InscricaoMunicipal");
        prestador.ChaveAcesso = nota.Prestador.ChaveAcesso = Texto(Leitor.Grupo, "ChaveDigital");
        prestador.Cnpj = nota.Prestador.Cnpj = Texto(Leitor.Grupo, "Cnpj");
    }
    if (Leitor.rExtrai(nivel, "DadosTomador"))
        LerTomadorAgili(nivel, true);
    return true;
}

// Reads the note's groups in turn and tolerates the absence of any of them. Three results are
// carried forward: the item code of the lines, the issue date that yields the competence, and the
// provider's UF that closes the customer's address.
bool TNFSeR::LerNFSe_Agili()
{
    TNFSe& nota = Nota();
    TDadosServico& servico = nota.Servico;
    const bool v1 = VersaoNFSe == ve100;
    QString item;
    if (Leitor.rExtrai(1, "ListaServico")) {
        for (int i = 1; Leitor.rExtrai(2, "DadosServico", "DadosServico", i); ++i) {
            TItemServicoCollectionItem& linha = servico.ItemServico.emplace_back();
            linha.Descricao = linha.Discriminacao = Leitor.rCampo("Discriminacao").Texto(2000);
            // ValorServico is taken as the price of one unit here; LerRPS_Agili stores the same
            // tag as the line's ValorServicos.
            linha.ValorUnitario = Leitor.rCampo("ValorServico").Moeda();
            linha.DescontoIncondicionado = Leitor.rCampo("ValorDesconto").Moeda();
            linha.Quantidade = Leitor.rCampo("Quantidade").Moeda();
            // A unit price of 10 and a quantity of 3 give 30 for both totals.
            linha.ValorTotal = linha.ValorServicos = linha.ValorUnitario * linha.Quantidade;
            linha.CodLCServ = Texto(Leitor.Grupo, "ItemLei116");
            // Takes the first code that is not empty, so a line without one is passed over, unlike
            // in LerRPS_Agili.
            if (item.isEmpty())
                item = linha.CodLCServ;
            // The unit price is worked back from the total, 30 / 3 = 10. A quantity of zero gives
            // zero and so avoids the division.
            linha.ValorUnitario = linha.Quantidade == Currency() ? Currency() : linha.ValorServicos / linha.Quantidade;
        }
    }
    if (Leitor.rExtrai(1, "Nfse")) {
        nota.Numero = Texto(Leitor.Grupo, "Numero");
        nota.CodigoVerificacao = Texto(Leitor.Grupo, "CodigoAutenticidade");
        nota.DataEmissao = Leitor.rCampo("DataEmissao").DataHora();
        // The second layout has these two in the Nfse group; the first has them in the
        // declaration, where they are read further down.
        if (VersaoNFSe == ve200) {
            nota.NfseSubstituida = Texto(Leitor.Grupo, "NfseSubstituida");
            nota.OutrasInformacoes = Texto(Leitor.Grupo, "Observacao");
        }
    }
    if (Leitor.rExtrai(1, "SituacaoNfse")) {
        nota.Situacao = Texto(Leitor.Grupo, "Codigo");
        // Only -8 and -2 decide anything. Another code, or a text that is no number, which toInt
        // turns into 0, leaves Cancelada as it was.
        const int codigo = nota.Situacao.toInt();
        if (codigo == -8) {
            nota.Cancelada = snNao;
        } else if (codigo == -2) {
            nota.Cancelada = snSim;
            nota.MotivoCancelamento = Texto(Leitor.Grupo, "MotivoCancelamento");
        }
    }
    if (Leitor.rExtrai(1, "IdentificacaoOrgaoGerador")) {
        nota.OrgaoGerador.CodigoMunicipio = Texto(Leitor.Grupo, v1 ? "CodigoMunicipioIBGE" : "CodigoMunicipio");
        nota.OrgaoGerador.Uf = Texto(Leitor.Grupo, "Uf");
    }
    // Must stay ahead of DadosTomador, whose address is closed with the UF read here.
    if (Leitor.rExtrai(1, "DadosPrestador")) {
        TDadosPrestador& prestador = nota.PrestadorServico;
        prestador.RazaoSocial = Texto(Leitor.Grupo, "RazaoSocial");
        prestador.NomeFantasia = Texto(Leitor.Grupo, "NomeFantasia");
        TEndereco& endereco = prestador.Endereco;
        endereco.TipoLogradouro = Texto(Leitor.Grupo, "TipoLogradouro");
        endereco.Endereco = Texto(Leitor.Grupo, "Logradouro");
        endereco.Numero = Texto(Leitor.Grupo, "Numero");
        endereco.Complemento = Texto(Leitor.Grupo, "Complemento");
        endereco.Bairro = Texto(Leitor.Grupo, "Bairro");
        endereco.CodigoMunicipio = Texto(Leitor.Grupo, v1 ? "CodigoMunicipioIBGE" : "CodigoMunicipio");
        endereco.CodigoPais = Leitor.rCampo(v1 ? "CodigoPaisBacen" : "CodigoPais").Inteiro();
        endereco.UF = Texto(Leitor.Grupo, "Uf");
        endereco.CEP = Texto(Leitor.Grupo, "Cep");
        FecharEndereco(endereco);
        // Sought after the address, since finding it moves the current group away from
        // DadosPrestador.
        if (Leitor.rExtrai(2, "Contato")) {
            prestador.Contato.Telefone = Texto(Leitor.Grupo, "Telefone");
            prestador.Contato.Email = Texto(Leitor.Grupo, "Email");
        }
    }
    TIdentificacaoPrestador& identificacao = nota.PrestadorServico.IdentificacaoPrestador;
    if (Leitor.rExtrai(1, "IdentificacaoPrestador")) {
        // The provider's key to its portal is never given back.
        identificacao.ChaveAcesso = QString(32, '*');
        identificacao.InscricaoMunicipal = Texto(Leitor.Grupo, "InscricaoMunicipal");
        identificacao.Cnpj = Texto(Leitor.Grupo, "Cnpj");
        // CpfCnpj is searched only when the direct tag is empty, and after the registration has
        // been read, as the search moves the current group.
        if (identificacao.Cnpj.isEmpty() && Leitor.rExtrai(2, "CpfCnpj"))
            identificacao.Cnpj = CpfOuCnpj(Leitor.Grupo);
    }
    // Copied outside the test, so Prestador equals the provider's identification even when the
    // group is missing. The masked key goes along with it.
    nota.Prestador = identificacao;
    // The result is not used: a note, unlike the RPS, sets no country from it.
    if (v1)
        LerCodigosAgili("ExigililidadeISSQN"); // so spelled in the notes

    if (Leitor.rExtrai(1, "InfDeclaracaoPrestacaoServico") || Leitor.rExtrai(1, "DeclaracaoPrestacaoServico")) {
        const Trecho grupo = Leitor.Grupo;
        if (v1) {
            nota.NfseSubstituida = Texto(grupo, "NfseSubstituida");
        } else {
            nota.RegimeEspecialTributacao =
                grupo.Campo("RegimeEspecialTributacao").Codigo<TnfseRegimeEspecialTributacao>();
            servico.ResponsavelRetencao = grupo.Campo("ResponsavelRetencao").Codigo<TnfseResponsavelRetencao>();
            servico.ExigibilidadeISS = Agili<StrToExigibilidadeISSAgili>(grupo.Campo("ExigibilidadeIss"));
            servico.MunicipioIncidencia = grupo.Campo("MunicipioIncidencia").Inteiro();
            servico.CodigoMunicipio = QString::number(servico.MunicipioIncidencia);
        }
        servico.CodigoCnae = Texto(grupo, "CodigoAtividadeEconomica");
        // The item kept from the lines, as the declaration's own fields give none here.
        servico.ItemListaServico = item;
        servico.xItemListaServico = DescricaoDoServico(SomenteNumeros(item));
        servico.NumeroProcesso = Texto(grupo, v1 ? "BeneficioProcesso" : "NumeroProcesso");
        nota.ValoresNfse.BaseCalculo = grupo.Campo(v1 ? "ValorBaseCalculoISSQN" : "ValorBaseCalculoIss").Moeda();
        nota.ValoresNfse.Aliquota = grupo.Campo(v1 ? "AliquotaISSQN" : "Aliquota").Moeda();
        // In the first layout the note's ISS is the amount to be collected, while the service's
        // ValorIss below takes the calculated amount. In the second both come from the same tag.
        nota.ValoresNfse.ValorIss = grupo.Campo(v1 ? "ValorISSQNRecolher" : "ValorIss").Moeda();
        nota.ValoresNfse.ValorLiquidoNfse = grupo.Campo("ValorLiquido").Moeda();
        // No rate is read for the lines, so they receive the declaration's; this has to follow the
        // reading of ValoresNfse.Aliquota.
        for (TItemServicoCollectionItem& linha : servico.ItemServico)
            linha.Aliquota = nota.ValoresNfse.Aliquota;

        TValores& valores = servico.Valores;
        valores.ValorServicos = grupo.Campo("ValorServicos").Moeda();
        valores.DescontoIncondicionado = grupo.Campo("ValorDescontos").Moeda();
        // Nothing in the declaration is read for these two, so they are set to zero before the
        // totals are completed.
        valores.DescontoCondicionado = valores.ValorDeducoes = Currency();
        valores.ValorPis = grupo.Campo("ValorPis").Moeda();
        valores.ValorCofins = grupo.Campo("ValorCofins").Moeda();
        valores.ValorInss = grupo.Campo("ValorInss").Moeda();
        valores.ValorIr = grupo.Campo(v1 ? "ValorIrrf" : "ValorIr").Moeda();
        valores.ValorCsll = grupo.Campo("ValorCsll").Moeda();
        valores.OutrasRetencoes = grupo.Campo("ValorOutrasRetencoes").Moeda();
        valores.BaseCalculo = grupo.Campo(v1 ? "ValorBaseCalculoISSQN" : "ValorBaseCalculoIss").Moeda();
        valores.Aliquota = grupo.Campo(v1 ? "AliquotaISSQN" : "Aliquota").Moeda();
        valores.ValorIss = grupo.Campo(v1 ? "ValorISSQNCalculado" : "ValorIss").Moeda();
        valores.ValorLiquidoNfse = grupo.Campo("ValorLiquido").Moeda();
        // As in the RPS, a yes makes the whole ISS withheld, so ValorIss has to be in place first.
        valores.ValorIssRetido = Agili<StrToSimNaoAgili>(grupo.Campo(v1 ? "ISSQNRetido" : "IssRetido")) == snSim
                                     ? valores.ValorIss
                                     : Currency();
        // Runs once the amounts above, the withheld ISS included, are in the record.
        CompletarTotais(valores);
        // Derived from the issue date read in the Nfse group, which must come first: 15 March 2024
        // gives "03/2024".
        nota.Competencia = nota.DataEmissao.toString(u"MM/yyyy");
        nota.OptanteSimplesNacional = Agili<StrToSimNaoAgili>(grupo.Campo("OptanteSimplesNacional"));
        if (v1)
            nota.OutrasInformacoes = Texto(grupo, "Observacao");
    }

    // Level 2 is inside the declaration, which was sought at level 1; the search goes by level, so
    // it does not matter which group was read last.
    if (Leitor.rExtrai(2, "Rps")) {
        nota.DataEmissaoRps = Dia(Leitor.rCampo("DataEmissao"));
        if (Leitor.rExtrai(3, "IdentificacaoRps")) {
            nota.IdentificacaoRps.Numero = Texto(Leitor.Grupo, "Numero");
            nota.IdentificacaoRps.Serie = Texto(Leitor.Grupo, "Serie");
            nota.IdentificacaoRps.Tipo =
                v1 ? Agili<StrToTipoRPSAgili>(Leitor.rCampo("Tipo")) : Leitor.rCampo("Tipo").Codigo<TnfseTipoRPS>();
            // Keeps an ID the note already has, whereas LerRPS_Agili assigns it without asking.
            if (nota.InfID.ID.isEmpty())
                nota.InfID.ID = IdDoRps(nota.IdentificacaoRps);
        }
    }
    // The flag picks the municipality tag: the IBGE one in the first layout, CodigoMunicipio
    // otherwise.
    if (Leitor.rExtrai(2, "DadosTomador")) {
        LerTomadorAgili(2, v1);
    }
    return true;
}

} // namespace velvora::nfse
