// The texts that go with the codes of this folder.
#include "dfe/codigos/eventos.h"
#include "dfe/codigos/pagamento.h"
#include "dfe/codigos/transporte.h"
#include "dfe/codigos/tributos.h"

namespace velvora::dfe {

// Keyed by explicit pairs, because several situations have no row and cst40, cst41 and cst50 share
// "06". The situation's own code could not serve as the key: cst10 and cstPart10 are both written
// as "10", yet belong to "03" and "10a".
const char* CSTICMSToStrTagPos(TdfeCSTIcms cst)
{
    static constexpr Codificado<TdfeCSTIcms> posicoes[] = {
        {cst00, "02"}, {cst10, "03"},      {cst20, "04"},      {cst30, "05"},     {cst40, "06"},    {cst41, "06"},
        {cst50, "06"}, {cst51, "07"},      {cst60, "08"},      {cst70, "09"},     {cst80, "10"},    {cst81, "11"},
        {cst90, "10"}, {cstPart10, "10a"}, {cstPart90, "10a"}, {cstRep41, "10b"}, {cstRep60, "10b"}};
    return CodigoDe(posicoes, cst);
}

// Situations that are written in the same group give the same answer: csosn103, csosn300 and
// csosn400 give "102", and csosn203 gives "202". The result is therefore not the situation's own
// code, which ParaCodigo gives.
const char* CSOSNToStrID(TdfeCSOSNIcms csosn)
{
    // Matched by position with TdfeCSOSNIcms, csosnVazio included: csosn300 is value 7 and takes
    // the eighth text, "102". A situation put in the middle of the enumeration needs its text at
    // the same place here and in CSOSNToStrTagPos.
    static constexpr auto grupos =
        EmOrdem<TdfeCSOSNIcms>({"", "101", "102", "102", "201", "202", "202", "102", "102", "500", "900"});
    return CodigoDe(grupos, csosn);
}

// Groups the situations just as CSOSNToStrID does, so the two must change together: where that
// gives "102" this gives "10d", and where that gives "202" this gives "10f".
const char* CSOSNToStrTagPos(TdfeCSOSNIcms csosn)
{
    static constexpr auto posicoes =
        EmOrdem<TdfeCSOSNIcms>({"", "10c", "10d", "10d", "10e", "10f", "10f", "10d", "10d", "10g", "10h"});
    return CodigoDe(posicoes, csosn);
}

QString FormaPagamentoToDescricao(TdfeFormaPagamento forma)
{
    // In the order of the enumeration, not of the codes: "Outro" comes before "Boleto Bancário"
    // although their codes are "99" and "15". QString reads the text as UTF-8, so the accented
    // letters must be compiled in that encoding.
    static constexpr auto nomes =
        EmOrdem<TdfeFormaPagamento>({"Dinheiro", "Cheque", "Cartão de Crédito", "Cartão de Débito", "Crédito Loja",
                                     "Vale Alimentação", "Vale Refeição", "Vale Presente", "Vale Combustível",
                                     "Duplicata Mercantil", "Outro", "Boleto Bancário", "Sem Pagamento"});
    return CodigoDe(nomes, forma);
}

QString CodigoMPToDescricao(TdfeCodigoMP meio)
{
    // Goes from one enumeration to the other by their common code: mpValeAlimentacao gives "10",
    // which reads as fpValeAlimentacao. mpOutros is taken first because its "99" would give the
    // singular "Outro". A new means whose code TdfeFormaPagamento lacks would be described as
    // "Dinheiro", the value DoCodigo falls back on.
    return meio == mpOutros ? "Outros" : FormaPagamentoToDescricao(DoCodigo<TdfeFormaPagamento>(ParaCodigo(meio)));
}

QString BandeiraCartaoToDescStr(TdfeBandeiraCartao bandeira)
{
    static constexpr auto nomes =
        EmOrdem<TdfeBandeiraCartao>({"Visa", "MasterCard", "American Express", "Sorocred", "Diners Club", "Elo",
                                     "Hipercard", "Aura", "Cabal", "Outros"});
    return CodigoDe(nomes, bandeira);
}

QString ModFreteToDesStr(TdfeModalidadeFrete modalidade)
{
    // The two own-transport places must stay in the list: they keep mfSemFrete, value 5, on the
    // sixth text. The digit printed is the modality's code, not its value.
    static constexpr auto nomes =
        EmOrdem<TdfeModalidadeFrete>({"0 - EMITENTE", "1 - DEST/REM", "2 - TERCEIROS", "", "", "9 - SEM FRETE"});
    return CodigoDe(nomes, modalidade);
}

QString TpEventoToDescStr(TdfeTpEvento evento)
{
    // Two pairs share a word: teEPEC with teEPECNFe, and teMDFeAutorizado with teMDFeAutorizado2.
    // A word therefore does not lead back to a single event. An event added to the enumeration
    // needs a row here as well as one in Codigos.
    static constexpr Codificado<TdfeTpEvento> pastas[] = {
        {teCCe, "CCe"},
        {teCancelamento, "Cancelamento"},
        {teManifDestConfirmacao, "Confirmacao"},
        {teManifDestCiencia, "Ciencia"},
        {teManifDestDesconhecimento, "Desconhecimento"},
        {teManifDestOperNaoRealizada, "NaoRealizada"},
        {teEncerramento, "Encerramento"},
        {teEPEC, "EPEC"},
        {teInclusaoCondutor, "InclusaoCondutor"},
        {teMultiModal, "MultiModal"},
        {teRegistroPassagem, "RegistroPassagem"},
        {teRegistroPassagemBRId, "RegistroPassagemBRId"},
        {teEPECNFe, "EPEC"},
        {teRegistroCTe, "RegistroCTe"},
        {teRegistroPassagemNFeCancelado, "RegistroPassagemNFeCancelado"},
        {teRegistroPassagemNFeRFID, "RegistroPassagemNFeRFID"},
        {teCTeCancelado, "CTeCancelado"},
        {teMDFeCancelado, "MDFeCancelado"},
        {teVistoriaSuframa, "VistoriaSuframa"},
        {tePedProrrog1, "PedProrrog1"},
        {tePedProrrog2, "PedProrrog2"},
        {teCanPedProrrog1, "CanPedProrrog1"},
        {teCanPedProrrog2, "CanPedProrrog2"},
        {teEventoFiscoPP1, "EventoFiscoPP1"},
        {teEventoFiscoPP2, "EventoFiscoPP2"},
        {teEventoFiscoCPP1, "EventoFiscoCPP1"},
        {teEventoFiscoCPP2, "EventoFiscoCPP2"},
        {teRegistroPassagemNFe, "RegistroPassagemNFe"},
        {teConfInternalizacao, "ConfInternalizacao"},
        {teCTeAutorizado, "CTeAutorizado"},
        {teMDFeAutorizado, "MDFeAutorizado"},
        {tePrestDesacordo, "PrestDesacordo"},
        {teGTV, "GTV"},
        {teMDFeAutorizado2, "MDFeAutorizado"},
    };
    return CodigoDe(pastas, evento);
}

} // namespace velvora::dfe
