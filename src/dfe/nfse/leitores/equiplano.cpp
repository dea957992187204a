// The Equiplano layout: a lower-case RPS, and a note of a few fields with an optional cancellation.
#include "base/texto.h"
#include "dfe/nfse/leitor.h"
#include "dfe/nfse/leitores/leitura.h"

namespace velvora::nfse {

using namespace leitura;

namespace {

// The two dates are easy to confuse: the element dtEmissaoRps fills the member DataEmissao, while
// the element DataEmissao fills DataEmissaoRps, through EmDia. The ISS status is decoded from a
// code, not tested as yes or no.
constexpr Linha<TNFSe> kRps[] = {
    {"nrRps", [](const Conteudo& c, TNFSe& n) { n.IdentificacaoRps.Numero = c.Texto(); }},
    {"nrEmissorRps", [](const Conteudo& c, TNFSe& n) { n.IdentificacaoRps.Serie = c.Texto(); }},
    {"dtEmissaoRps", Em<&TNFSe::DataEmissao>},
    {"DataEmissao", EmDia<&TNFSe::DataEmissaoRps>},
    {"NaturezaOperacao", Em<&TNFSe::NaturezaOperacao>},
    {"isIssRetido",
     [](const Conteudo& c, TNFSe& n) { n.Servico.Valores.IssRetido = c.Codigo<TnfseSituacaoTributaria>(); }},
    {"vlLiquidoRps", [](const Conteudo& c, TNFSe& n) { n.Servico.Valores.ValorLiquidoNfse = c.Moeda(); }},
};

// The layout keeps the taker's document, address and contact flat in one group, so the lambdas
// spread them over the nested structures.
constexpr Linha<TDadosTomador> kTomador[] = {
    {"nrDocumento", [](const Conteudo& c, TDadosTomador& t) { t.IdentificacaoTomador.CpfCnpj = c.Texto(); }},
    {"dsDocumentoEstrangeiro",
     [](const Conteudo& c, TDadosTomador& t) { t.IdentificacaoTomador.DocTomadorEstrangeiro = c.Texto(); }},
    {"nrInscricaoEstadual",
     [](const Conteudo& c, TDadosTomador& t) { t.IdentificacaoTomador.InscricaoEstadual = c.Texto(); }},
    {"nmTomador", Em<&TDadosTomador::RazaoSocial>},
    {"dsEndereco", [](const Conteudo& c, TDadosTomador& t) { t.Endereco.Endereco = c.Texto(); }},
    {"nrEndereco", [](const Conteudo& c, TDadosTomador& t) { t.Endereco.Numero = c.Texto(); }},
    {"dsComplemento", [](const Conteudo& c, TDadosTomador& t) { t.Endereco.Complemento = c.Texto(); }},
    {"nmBairro", [](const Conteudo& c, TDadosTomador& t) { t.Endereco.Bairro = c.Texto(); }},
    {"nrCidadeIbge", [](const Conteudo& c, TDadosTomador& t) { t.Endereco.CodigoMunicipio = c.Texto(); }},
    {"nmUf", [](const Conteudo& c, TDadosTomador& t) { t.Endereco.UF = c.Texto(); }},
    {"nmPais", [](const Conteudo& c, TDadosTomador& t) { t.Endereco.xPais = c.Texto(); }},
    {"nrCep", [](const Conteudo& c, TDadosTomador& t) { t.Endereco.CEP = c.Texto(); }},
    {"nrTelefone", [](const Conteudo& c, TDadosTomador& t) { t.Contato.Telefone = c.Texto(); }},
    {"dsEmail", [](const Conteudo& c, TDadosTomador& t) { t.Contato.Email = c.Texto(); }},
};

// Amounts of the service itself. vlIssServico is the ISS due; the withheld ISS arrives as vlIss in
// kRetencoes and has a member of its own.
constexpr Linha<TValores> kServico[] = {
    {"vlServico", Em<&TValores::ValorServicos>},   {"vlAliquota", Em<&TValores::Aliquota>},
    {"vlDeducao", Em<&TValores::ValorDeducoes>},   {"dsJustificativaDeducao", Em<&TValores::JustificativaDeducao>},
    {"vlBaseCalculo", Em<&TValores::BaseCalculo>}, {"vlIssServico", Em<&TValores::ValorIss>},
};

// Writes to the same TValores as kServico, but the two tables have no member in common, so neither
// read overwrites the other.
constexpr Linha<TValores> kRetencoes[] = {
    {"vlCofins", Em<&TValores::ValorCofins>},
    {"vlCsll", Em<&TValores::ValorCsll>},
    {"vlInss", Em<&TValores::ValorInss>},
    {"vlIrrf", Em<&TValores::ValorIr>},
    {"vlPis", Em<&TValores::ValorPis>},
    {"vlIss", Em<&TValores::ValorIssRetido>},
    {"vlAliquotaCofins", Em<&TValores::AliquotaCofins>},
    {"vlAliquotaCsll", Em<&TValores::AliquotaCsll>},
    {"vlAliquotaInss", Em<&TValores::AliquotaInss>},
    {"vlAliquotaIrrf", Em<&TValores::AliquotaIr>},
    {"vlAliquotaPis", Em<&TValores::AliquotaPis>},
};

/// Two characters, zero-padded on the left or cut.
QString DoisDigitos(const QString& texto)
{
    // "7" becomes "07", "123" is cut to "12" and an empty text becomes "00". Trimming comes first
    // so that surrounding blanks do not count towards the two characters.
    return texto.trimmed().rightJustified(2, '0', true);
}

} // namespace

// Does no extraction of its own at the start: the caller must have left the RPS in Leitor.Grupo.
// Returns true whichever of the optional groups are present.
bool TNFSeR::LerRPS_Equiplano()
{
    TNFSe& nota = Nota();
    // Has to come first, because each extraction below replaces Leitor.Grupo and the RPS's own
    // fields would no longer be in it.
    Ler(Leitor.Grupo, kRps, nota);
    if (Leitor.rExtrai(2, "tomador"))
        Ler(Leitor.Grupo, kTomador, nota.Tomador);
    // The group is read once, with no loop, so the note gets one service and no entries in
    // ItemServico.
    if (Leitor.rExtrai(2, "listaServicos")) {
        TDadosServico& servico = nota.Servico;
        // Padding both halves gives ItemDaLista four characters every time: item "1" with subitem
        // "5" gives "0105". Without it, "1" and "15" would join into the same text as "11" and
        // "5".
        servico.ItemListaServico = ItemDaLista(DoisDigitos(Texto(Leitor.Grupo, "nrServicoItem")) +
                                               DoisDigitos(Texto(Leitor.Grupo, "nrServicoSubItem")));
        // Looked up from the code assigned just above, so the two statements must keep this order.
        servico.xItemListaServico = DescricaoDoServico(SomenteNumeros(servico.ItemListaServico));
        Ler(Leitor.Grupo, kServico, servico.Valores);
        servico.Discriminacao = Leitor.Grupo.Campo("dsDiscriminacaoServico").Texto(1024);
    }
    // Withholdings go into the same Valores as the service's amounts, and a note without this
    // group keeps its earlier values.
    if (Leitor.rExtrai(2, "retencoes"))
        Ler(Leitor.Grupo, kRetencoes, nota.Servico.Valores);
    return true;
}

// Returns false when there is no nfse element, unlike the RPS reader above, which reports success
// in every case.
bool TNFSeR::LerNFSe_Equiplano()
{
    TNFSe& nota = Nota();
    // Read from the note's own element, so that a field that it holds twice is refused as every family refuses it.
    const Trecho nfse = Leitor.Tudo().Grupo("nfse");
    if (!nfse)
        return false;
    // rCampo reads from Leitor.Grupo, so the element found has to be placed there before the
    // fields below are read.
    Leitor.Grupo = nfse;
    nota.Numero = Texto(Leitor.Grupo, "nrNfse");
    nota.CodigoVerificacao = Texto(Leitor.Grupo, "cdAutenticacao");
    nota.DataEmissao = Leitor.rCampo("dtEmissaoNfs").DataHora();
    nota.IdentificacaoRps.Numero = Texto(Leitor.Grupo, "nrRps");
    // Comes after the note's own fields, since it replaces Leitor.Grupo. The presence of the
    // element is enough to mark the note cancelled, even if its date or reason is empty.
    if (Leitor.rExtrai(1, "cancelamento")) {
        nota.NfseCancelamento.DataHora = Leitor.rCampo("dtCancelamento").DataHora();
        nota.MotivoCancelamento = Texto(Leitor.Grupo, "dsCancelamento");
        // A cancelled note must not print as valid.
        nota.Status = srCancelado;
        // Status and Cancelada are separate members that both express the cancellation, so they
        // are set together.
        nota.Cancelada = snSim;
    }
    return true;
}

} // namespace velvora::nfse
