// The NFS-e of the ABRASF layouts. Version 1 keeps the RPS's groups in InfNfse; version 2 repeats the whole RPS
// declaration there, beside the city's own groups.
#include "dfe/nfse/leitor.h"
#include "dfe/nfse/leitores/abrasf.h"

namespace velvora::nfse {

using namespace leitura;

namespace {

/// What version 1 reads besides.
constexpr Linha<TValoresNfse> kValoresNfse[] = {
    {"BaseCalculo", Em<&TValoresNfse::BaseCalculo>},
    {"Aliquota", Em<&TValoresNfse::Aliquota>},
    {"ValorIss", Em<&TValoresNfse::ValorIss>},
    {"ValorLiquidoNfse", Em<&TValoresNfse::ValorLiquidoNfse>},
};

// One row set per Parcelas group of CondicaoPagamento; the due date goes through a converter of
// its own instead of the plain Em.
constexpr Linha<TParcelasCollectionItem> kParcela[] = {
    {"Parcela", Em<&TParcelasCollectionItem::Parcela>},
    {"DataVencimento", EmDiaDeVencimento<&TParcelasCollectionItem::DataVencimento>},
    {"Valor", Em<&TParcelasCollectionItem::Valor>},
};

// The exigibility is missing because its tag depends on the profile, and IssRetido because it
// belongs to the values record although it stands in Servico.
constexpr Linha<TDadosServico> kServicoV2[] = {
    {"ResponsavelRetencao", Em<&TDadosServico::ResponsavelRetencao>},
    {"CodigoCnae", Em<&TDadosServico::CodigoCnae>},
    {"CodigoTributacaoMunicipio", Em<&TDadosServico::CodigoTributacaoMunicipio>},
    {"Discriminacao", EmAte<&TDadosServico::Discriminacao, 2000>},
    {"CodigoMunicipio", Em<&TDadosServico::CodigoMunicipio>},
    {"CodigoPais", Em<&TDadosServico::CodigoPais>},
    {"MunicipioIncidencia", Em<&TDadosServico::MunicipioIncidencia>},
};

// Fills the note itself, not a subrecord. IncentivoFiscal lands in IncentivadorCultural, the
// member that carries the same answer under another name.
constexpr Linha<TNFSe> kDeclaracao[] = {
    {"RegimeEspecialTributacao", Em<&TNFSe::RegimeEspecialTributacao>},
    {"OptanteSimplesNacional", Em<&TNFSe::OptanteSimplesNacional>},
    {"IncentivoFiscal", Em<&TNFSe::IncentivadorCultural>},
};

/// The note's own base and net value over the service's; its rate and ISS where the declaration gave none.
void TomarValoresDaNota(const TValoresNfse& daNota, TValores& valores)
{
    // These two replace whatever is there without a test, since kValoresV2 reads neither of them
    // from the declaration.
    valores.BaseCalculo = daNota.BaseCalculo;
    valores.ValorLiquidoNfse = daNota.ValorLiquidoNfse;
    // Zero counts as not given. A declared rate of 2 stays 2 even if the note says 3, while a
    // declared 0 becomes 3. The ISS below follows the same rule.
    if (valores.Aliquota == Currency())
        valores.Aliquota = daNota.Aliquota;
    if (valores.ValorIss == Currency())
        valores.ValorIss = daNota.ValorIss;
}

} // namespace

// Expects Leitor.Grupo to stand on PrestadorServico, found by the caller at nivel; the subgroups
// are then looked for at nivel + 1 and nivel + 2. Version 1 passes false for comPais and version 2
// true, which goes on to LerEndereco.
void TNFSeR::LerPrestadorServicoABRASF(int nivel, bool comPais)
{
    TDadosPrestador& prestador = Nota().PrestadorServico;
    // The direct fields and the address come first, because a successful rExtrai below moves
    // Leitor.Grupo to the subgroup.
    prestador.RazaoSocial = Texto(Leitor.Grupo, "RazaoSocial");
    prestador.NomeFantasia = Texto(Leitor.Grupo, "NomeFantasia");
    LerEndereco(Leitor.Grupo, prestador.Endereco, true, comPais);
    FecharEndereco(prestador.Endereco);
    if (Leitor.rExtrai(nivel + 1, "IdentificacaoPrestador")) {
        prestador.IdentificacaoPrestador.InscricaoMunicipal = Texto(Leitor.Grupo, "InscricaoMunicipal");
        prestador.IdentificacaoPrestador.Cnpj = Texto(Leitor.Grupo, "Cnpj");
        // The number may stand right in the group or inside CpfCnpj. The empty test goes first so
        // that the current group moves only when the direct tag gave nothing.
        if (prestador.IdentificacaoPrestador.Cnpj.isEmpty() && Leitor.rExtrai(nivel + 2, "CpfCnpj"))
            prestador.IdentificacaoPrestador.Cnpj = CpfOuCnpj(Leitor.Grupo);
    }
    if (Leitor.rExtrai(nivel + 1, "Contato")) {
        prestador.Contato.Telefone = Texto(Leitor.Grupo, "Telefone");
        prestador.Contato.Email = Texto(Leitor.Grupo, "Email");
    }
}

// Expects Leitor.Grupo on the customer's group. The identification is left for last, as it moves
// the current group away from the name and address.
void TNFSeR::LerTomadorNfseABRASF(int nivel, bool numeroSemGrupo)
{
    TDadosTomador& tomador = Nota().Tomador;
    tomador.RazaoSocial = Texto(Leitor.Grupo, "RazaoSocial");
    LerEndereco(Leitor.Grupo, tomador.Endereco, true, false);
    // The provider's UF is handed over as well, so PrestadorServico has to be read before the
    // customer.
    FecharEndereco(tomador.Endereco, Nota().PrestadorServico.Endereco.UF);
    LerIdentificacaoDoTomador(nivel, numeroSemGrupo);
}

void TNFSeR::LerIdentificacaoRpsNfse(int nivel)
{
    TNFSe& nota = Nota();
    if (Leitor.rExtrai(nivel, "IdentificacaoRps")) {
        Ler(Leitor.Grupo, kIdentificacao, nota.IdentificacaoRps);
        // An ID the note already has is kept; the one built from the RPS is a fallback. The ABRASF
        // RPS readers assign it without this test.
        if (nota.InfID.ID.isEmpty())
            nota.InfID.ID = IdDoRps(nota.IdentificacaoRps);
    }
}

// Reads the groups of InfNfse one after another, each looked for by name at the same level, so a
// missing group leaves its part of the note as it was. The provider comes before the customer
// because the customer's address is closed with the provider's UF.
bool TNFSeR::LerNFSe_ABRASFv1()
{
    TNFSe& nota = Nota();
    // The groups lie one level below InfNfse. A nivelInfNfse_ of 0 or 1 gives 2, and 2 gives 3.
    const int nivel = std::max(nivelInfNfse_, 1) + 1;
    const PerfilV1& perfil = Perfil(Provedor).v1;
    // With RpsReduzido the RPS is known by its number alone, taken from InfNfse itself, and the ID
    // is built from an identification whose series and type were not read here.
    if (perfil.RpsReduzido) {
        nota.IdentificacaoRps.Numero = Texto(infNfse_, "NumeroRps");
        if (nota.InfID.ID.isEmpty())
            nota.InfID.ID = IdDoRps(nota.IdentificacaoRps);
    } else {
        LerIdentificacaoRpsNfse(nivel);
    }

    if (Leitor.rExtrai(nivel, "Servico")) {
        TDadosServico& servico = nota.Servico;
        // The item, the table's fields and the municipality all stand right in Servico, so they
        // are read before the search for Valores moves the current group.
        LerItemListaServico();
        Ler(Leitor.Grupo, kServicoV1, servico);
        servico.Descricao.clear();
        servico.CodigoMunicipio =
            Texto(Leitor.Grupo, perfil.MunicipioDaPrestacao ? "MunicipioPrestacaoServico" : "CodigoMunicipio");
        if (Leitor.rExtrai(nivel + 1, "Valores")) {
            Ler(Leitor.Grupo, kValoresV1, servico.Valores);
        }
        // Outside the test, so the totals are completed even when the service has no Valores
        // group.
        CompletarTotais(servico.Valores);
        // Items are siblings of Valores, numbered from 1; the loop ends at the first index not
        // found. Each pass appends a new item and fills it in place.
        if (perfil.ItensServico)
            for (int i = 1; Leitor.rExtrai(nivel + 1, "ItensServico", "ItensServico", i); ++i)
                Ler(Leitor.Grupo, kItemSimplISS, servico.ItemServico.emplace_back());
    }

    if (Leitor.rExtrai(nivel, "PrestadorServico"))
        LerPrestadorServicoABRASF(nivel, false);
    // TomadorServico is tried only when Tomador is missing. The true lets a CPF or CNPJ written
    // straight inside CpfCnpj be accepted.
    if (Leitor.rExtrai(nivel, "Tomador") || Leitor.rExtrai(nivel, "TomadorServico"))
        LerTomadorNfseABRASF(nivel, true);

    LerIntermediarioABRASF(nivel);
    if (Leitor.rExtrai(nivel, "OrgaoGerador")) {
        nota.OrgaoGerador.CodigoMunicipio = Texto(Leitor.Grupo, "CodigoMunicipio");
        nota.OrgaoGerador.Uf = Texto(Leitor.Grupo, "Uf");
    }
    // The first layout's model spells the group "ContrucaoCivil".
    if (Leitor.rExtrai(nivel, "ConstrucaoCivil") || Leitor.rExtrai(nivel, "ContrucaoCivil")) {
        nota.ConstrucaoCivil.CodigoObra = Texto(Leitor.Grupo, "CodigoObra");
        nota.ConstrucaoCivil.Art = Texto(Leitor.Grupo, "Art");
    }
    // The profile is tested first, so other providers never have the group searched for.
    if (perfil.CondicaoPagamento && Leitor.rExtrai(nivel, "CondicaoPagamento")) {
        TCondicaoPagamento& condicao = nota.CondicaoPagamento;
        condicao.Condicao = Leitor.rCampo("Condicao").Codigo<TnfseCondicaoPagamento>();
        condicao.QtdParcela = Leitor.rCampo("QtdParcela").Inteiro();
        // Stops at the first missing index and, whatever the input, after 9999 instalments.
        for (int i = 1; i <= 9999 && Leitor.rExtrai(nivel + 1, "Parcelas", "Parcelas", i); ++i)
            Ler(Leitor.Grupo, kParcela, condicao.Parcelas.emplace_back());
    }
    return true;
}

// Runs from the note's own groups to those of the declaration, so that the declaration writes over
// what InfNfse gave. The note's values are then laid over the service once more, which is why that
// step waits until Servico has been read.
bool TNFSeR::LerNFSe_ABRASFv2()
{
    TNFSe& nota = Nota();
    const int nivel = std::max(nivelInfNfse_, 1) + 1;
    const PerfilV2& perfil = Perfil(Provedor).v2;
    TValores& valores = nota.Servico.Valores;

    // Remembered because it decides two later steps: whether CompletarTotais may work out the
    // totals, and whether TomarValoresDaNota runs.
    const bool valoresDaNota = bool(Leitor.rExtrai(nivel, "ValoresNfse"));
    if (valoresDaNota) {
        Ler(Leitor.Grupo, kValoresNfse, nota.ValoresNfse);
        // This early copy also gives the service a rate and an ISS. Reading the declaration's
        // Valores can replace them later.
        if (perfil.ValoresDaNota) {
            valores.BaseCalculo = nota.ValoresNfse.BaseCalculo;
            valores.Aliquota = nota.ValoresNfse.Aliquota;
            valores.ValorIss = nota.ValoresNfse.ValorIss;
            valores.ValorLiquidoNfse = nota.ValoresNfse.ValorLiquidoNfse;
        }
    }
    if (Leitor.rExtrai(nivel, "PrestadorServico"))
        LerPrestadorServicoABRASF(nivel, true);
    // Shares the address record with PrestadorServico and is read after it, so its address takes
    // over; its UF is also the one later used to close the customer's address.
    if (Leitor.rExtrai(nivel, "EnderecoPrestadorServico")) {
        LerEndereco(Leitor.Grupo, nota.PrestadorServico.Endereco, true, true);
        FecharEndereco(nota.PrestadorServico.Endereco);
    }
    if (Leitor.rExtrai(nivel, "OrgaoGerador")) {
        nota.OrgaoGerador.CodigoMunicipio = Texto(Leitor.Grupo, "CodigoMunicipio");
        nota.OrgaoGerador.Uf = Texto(Leitor.Grupo, "Uf");
    }

    // What the declaration does not hold keeps what InfNfse gave.
    const bool declaracao =
        Leitor.rExtrai(nivel, "InfDeclaracaoPrestacaoServico") || Leitor.rExtrai(nivel, "DeclaracaoPrestacaoServico");
    // Level of the groups that follow. With InfNfse at level 1, nivel is 2: the groups are sought
    // at 3 inside a declaration, or at 2 when there is none.
    const int n = declaracao ? nivel + 1 : nivel;
    if (declaracao) {
        nota.Competencia = LerCompetencia();
        Ler(Leitor.Grupo, kDeclaracao, nota);
    }

    const bool rps = bool(Leitor.rExtrai(n, "Rps"));
    if (rps) {
        nota.DataEmissaoRps = Dia(Leitor.rCampo("DataEmissao"));
        nota.Status = Leitor.rCampo("Status").Codigo<TnfseStatusRPS>();
    }
    // An Rps group adds one more level, so with n at 3 the identification is sought at 4. Without
    // it, the identification is expected beside the other groups.
    const int nivelRps = rps ? n + 1 : n;
    LerIdentificacaoRpsNfse(nivelRps);
    if (Leitor.rExtrai(nivelRps, "RpsSubstituido"))
        Ler(Leitor.Grupo, kIdentificacao, nota.RpsSubstituido);

    if (Leitor.rExtrai(n, "Servico")) {
        TDadosServico& servico = nota.Servico;
        // Stands in Servico, not in Valores, and must be known before the withheld ISS is worked
        // out below.
        servico.Valores.IssRetido = Leitor.rCampo("IssRetido").Codigo<TnfseSituacaoTributaria>();
        LerItemListaServico();
        Ler(Leitor.Grupo, kServicoV2, servico);
        servico.Descricao.clear();
        servico.ExigibilidadeISS =
            Leitor.rCampo(perfil.Exigibilidade ? "Exigibilidade" : "ExigibilidadeISS").Codigo<TnfseExigibilidadeISS>();
        // Zero means no municipality of incidence was given, and the place of the service stands
        // in for it. This has to happen before Valores becomes the current group.
        if (servico.MunicipioIncidencia == 0)
            servico.MunicipioIncidencia = Leitor.rCampo("CodigoMunicipio").Inteiro();
        if (Leitor.rExtrai(n + 1, "Valores")) {
            Ler(Leitor.Grupo, kValoresV2, valores);
            // Some profiles state the withheld ISS; for the others it is the whole ISS or nothing.
            // With a ValorIss of 50, stRetencao gives 50 and another situation gives 0.
            if (!perfil.IssRetidoNoValorIss)
                valores.ValorIssRetido = Leitor.rCampo("ValorIssRetido").Moeda();
            else
                valores.ValorIssRetido = valores.IssRetido == stRetencao ? valores.ValorIss : Currency();
            // The declaration holds no base nor net value: they are worked out only for a note that does not
            // state its own.
            if (!valoresDaNota)
                CompletarTotais(valores);
        }
    }
    // Kept outside the Servico branch, so a note without that group still receives its own values.
    if (valoresDaNota)
        TomarValoresDaNota(nota.ValoresNfse, valores);

    if (Leitor.rExtrai(n, "Prestador")) {
        nota.Prestador.InscricaoMunicipal = Texto(Leitor.Grupo, "InscricaoMunicipal");
        // In this branch the declaration's data goes into PrestadorServico as well. In the other
        // one only Prestador is filled, and PrestadorServico keeps what InfNfse gave.
        if (VersaoNFSe == ve100 || perfil.PrestadorEmCpfCnpj) {
            TIdentificacaoPrestador& identificacao = nota.PrestadorServico.IdentificacaoPrestador;
            identificacao.InscricaoMunicipal = nota.Prestador.InscricaoMunicipal;
            if (perfil.DeclaracaoAmpliada)
                nota.PrestadorServico.RazaoSocial = Texto(Leitor.Grupo, "RazaoSocial");
            if (Leitor.rExtrai(n + 1, "CpfCnpj"))
                identificacao.Cnpj = CpfOuCnpj(Leitor.Grupo);
            // Copied from the shared record, not from the group: without a CpfCnpj here, Prestador
            // receives the number already read from PrestadorServico.
            nota.Prestador.Cnpj = identificacao.Cnpj;
        } else {
            // An issuer may be a person, identified by its CPF.
            nota.Prestador.Cnpj = Texto(Leitor.Grupo, "Cnpj");
            if (nota.Prestador.Cnpj.isEmpty())
                nota.Prestador.Cnpj = Texto(Leitor.Grupo, "Cpf");
        }
    }

    if (Leitor.rExtrai(n, "TomadorServico") || Leitor.rExtrai(n, "Tomador"))
        LerTomadorNfseABRASF(n, false);

    // Not left to LerIntermediarioABRASF, because here the registration and the number lie in
    // IdentificacaoIntermediario, one level deeper than in version 1.
    if (Leitor.rExtrai(n, "Intermediario")) {
        TIdentificacaoIntermediarioServico& intermediario = nota.IntermediarioServico;
        intermediario.RazaoSocial = Texto(Leitor.Grupo, "RazaoSocial");
        if (Leitor.rExtrai(n + 1, "IdentificacaoIntermediario")) {
            intermediario.InscricaoMunicipal = Texto(Leitor.Grupo, "InscricaoMunicipal");
            if (Leitor.rExtrai(n + 2, "CpfCnpj"))
                intermediario.CpfCnpj = CpfOuCnpj(Leitor.Grupo);
        }
    }
    if (Leitor.rExtrai(n, "ConstrucaoCivil")) {
        nota.ConstrucaoCivil.CodigoObra = Texto(Leitor.Grupo, "CodigoObra");
        nota.ConstrucaoCivil.Art = Texto(Leitor.Grupo, "Art");
    }
    return true;
}

} // namespace velvora::nfse
