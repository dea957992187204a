// The NFS-e as the city's provider returns it: the fields that every family keeps in InfNfse, the family's own
// reader, then the cancellation and the substitution.
#include "base/erro.h"
#include "dfe/nfse/leitor.h"
#include "dfe/nfse/leitores/leitura.h"
#include "dfe/xml/tipo_do_leiaute.h"

namespace velvora::nfse {

using namespace leitura;

namespace {

/// A moment written day first, as one provider does, or its date alone; empty or "0" for none.
QDateTime DiaPrimeiro(const Conteudo& conteudo, bool comHora)
{
    // Both a missing value and the text "0" return an invalid QDateTime, so callers can test
    // isValid() instead of getting a parsed zero.
    if (conteudo.Vazio() || conteudo.Bytes() == "0")
        return {};
    return comHora ? conteudo.DataHoraDiaPrimeiro() : conteudo.Data(dfe::tcDatVcto).startOfDay();
}

// Each row ties an element's name to the member that takes it. Elements whose reading depends on
// the provider's profile (the dates, Competencia, the cultural incentive, the substituted note)
// are left out and read one by one in LerInfNfse.
constexpr Linha<TNFSe> kInfNfse[] = {
    {"Numero", Em<&TNFSe::Numero>},
    {"Serie", Em<&TNFSe::SeriePrestacao>},
    {"CodigoVerificacao", Em<&TNFSe::CodigoVerificacao>},
    {"NaturezaOperacao", Em<&TNFSe::NaturezaOperacao>},
    {"RegimeEspecialTributacao", Em<&TNFSe::RegimeEspecialTributacao>},
    {"OptanteSimplesNacional", Em<&TNFSe::OptanteSimplesNacional>},
    {"OutrasInformacoes", Em<&TNFSe::OutrasInformacoes>},
    {"ValorCredito", Em<&TNFSe::ValorCredito>},
};

} // namespace

QString TNFSeR::LerCompetencia() const
{
    if (Perfil(Provedor).Transacoes.CompetenciaComoMomento)
        return Leitor.rCampo("Competencia").DataHora().toString(kFormatoDataHora);
    return Texto(Leitor.Grupo, "Competencia");
}

// Both members are reset before the first return, so a note without Nfse or InfNfse ends with
// level 0 and an empty group rather than those of an earlier reading.
void TNFSeR::LerInfNfse()
{
    TNFSe& nota = Nota();
    nivelInfNfse_ = 0;
    infNfse_ = {};
    if (!Leitor.rExtrai(1, "Nfse"))
        return;
    // The attribute is looked for before InfNfse is extracted, in the text of Nfse, and under both
    // spellings because XML names are case-sensitive.
    nota.InfID.ID = Leitor.rAtributo("Id=", "InfNfse");
    if (nota.InfID.ID.isEmpty())
        nota.InfID.ID = Leitor.rAtributo("id=", "InfNfse");
    // The deeper place is tried first. The level that matched is kept, with 0 for a note without
    // InfNfse.
    nivelInfNfse_ = Leitor.rExtrai(2, "InfNfse") ? 2 : Leitor.rExtrai(1, "InfNfse") ? 1 : 0;
    if (nivelInfNfse_ == 0)
        return;
    // Kept apart because every later rExtrai that succeeds moves Leitor.Grupo to another group.
    infNfse_ = Leitor.Grupo;

    Ler(Leitor.Grupo, kInfNfse, nota);
    const TransacoesNFSe& perfil = Perfil(Provedor).Transacoes;
    const Conteudo emissao = Leitor.rCampo("DataEmissao");
    if (perfil.RecebimentoNaEmissao)
        nota.dhRecebimento = emissao.DataHora();
    if (perfil.Datas == DatasDaNota::Dia)
        nota.DataEmissao = Dia(emissao);
    else if (perfil.Datas == DatasDaNota::DiaPrimeiro)
        nota.DataEmissao = DiaPrimeiro(emissao, true);
    else
        nota.DataEmissao = emissao.DataHora();

    const Conteudo emissaoRps = Leitor.rCampo("DataEmissaoRps");
    // The all-zero date stands for no date, and leaves DataEmissaoRps as it was.
    if (emissaoRps.Bytes() != "0000-00-00")
        nota.DataEmissaoRps =
            perfil.Datas == DatasDaNota::DiaPrimeiro ? DiaPrimeiro(emissaoRps, false) : Dia(emissaoRps);
    nota.Competencia = LerCompetencia();
    nota.IncentivadorCultural =
        Leitor.rCampo(perfil.IncentivoFiscal ? "IncentivoFiscal" : "IncentivadorCultural").Codigo<TnfseSimNao>();
    if (perfil.SemSubstituida) {
        nota.NfseSubstituida.clear();
    } else {
        nota.NfseSubstituida = Texto(Leitor.Grupo, "NfseSubstituida");
        if (nota.NfseSubstituida.isEmpty())
            nota.NfseSubstituida = Texto(Leitor.Grupo, "NfseSubstituta");
    }
}

bool TNFSeR::LerNFSe()
{
    TNFSe& nota = Nota();
    // Detection runs only when no provider was set, and must come first: the version, the layout,
    // the types and the profile below all follow from Provedor.
    if (Provedor == proNenhum)
        DetectarProvedor({"OrgaoGerador", "PrestadorServico", "Servico"});
    VersaoNFSe = ProvedorToVersaoNFSe(Provedor);
    LayoutXML = ProvedorToLayoutXML(Provedor);
    // The values are checked against the provider's types before any is read. The object lives
    // until the function returns, so the decimals it was given stay in force for the family's
    // reader too.
    const dfe::DecimaisDoXml decimais(ConferirTipos(Leitor.Tudo(), Provedor));

    LerInfNfse();
    // These defaults come before the family's reader, which may overwrite them, as the SP one does
    // from StatusNFe.
    nota.Cancelada = snNao;
    nota.Status = srNormal;
    if (Perfil(Provedor).Transacoes.Respostas == RespostasNFSe::Governa)
        Leitor.rExtrai(1, "RetornoConsultaRPS");

    bool lido = false;
    switch (LayoutXML) {
    case loABRASFv1: lido = LerNFSe_ABRASFv1(); break;
    case loABRASFv2: lido = LerNFSe_ABRASFv2(); break;
    case loAgili: lido = LerNFSe_Agili(); break;
    case loInfisc: lido = LerNFSe_Infisc(); break;
    case loISSDSF: lido = LerNFSe_ISSDSF(); break;
    case loSP: lido = LerNFSe_SP(); break;
    case loEquiplano: lido = LerNFSe_Equiplano(); break;
    case loGoverna: lido = LerNFSe_Governa(); break;
    case loCONAM: lido = LerNFSe_CONAM(); break;
    // These layouts have no reader here, so the result stays false, though the cancellation and
    // substitution below are still looked for.
    case loNone:
    case loEGoverneISS:
    case loEL: break;
    }

    if (Leitor.rExtrai(1, "NfseCancelamento")) {
        TConfirmacaoCancelamento& cancelamento = nota.NfseCancelamento;
        cancelamento.DataHora = Leitor.rCampo("DataHora").DataHora();
        if (!cancelamento.DataHora.isValid())
            cancelamento.DataHora = Leitor.rCampo("DataHoraCancelamento").DataHora();
        cancelamento.Pedido.CodigoCancelamento = Texto(Leitor.Grupo, "CodigoCancelamento");
        // Where the profile asks for a date, a cancellation group with no valid DataHora leaves
        // the note normal; elsewhere the group's presence alone cancels it.
        if (!Perfil(Provedor).Transacoes.CanceladaComData || cancelamento.DataHora.isValid()) {
            nota.Cancelada = snSim;
            nota.Status = srCancelado;
        }
    }
    if (Leitor.rExtrai(1, "NfseSubstituicao"))
        nota.NfseSubstituidora = Texto(Leitor.Grupo, "NfseSubstituidora");
    return lido;
}

} // namespace velvora::nfse
