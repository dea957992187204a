// The Governa layout: the batch's identification fields, and a note of flat fields with one ItemNfse per service;
// numbers are written with a decimal comma.
#include "dfe/nfse/leitor.h"
#include "dfe/nfse/leitores/leitura.h"

namespace velvora::nfse {

using namespace leitura;

namespace {

// Amounts are read with kVirgula, so "10,50" is ten and a half. DtemiNfse has two rows because one
// element feeds both the issue date and the competence. VlrUnt goes to ValorServicos only
// provisionally: LerNFSe_Governa replaces it with the sum of the lines when there are any.
constexpr Linha<TNFSe> kNfse[] = {
    {"NumNot", Em<&TNFSe::Numero>},
    {"NumRps", [](const Conteudo& c, TNFSe& n) { n.IdentificacaoRps.Numero = c.Texto(); }},
    {"CodVer", Em<&TNFSe::CodigoVerificacao>},
    {"RzSocialPr", [](const Conteudo& c, TNFSe& n) { n.PrestadorServico.RazaoSocial = c.Texto(); }},
    {"CNPJPr", [](const Conteudo& c, TNFSe& n) { n.PrestadorServico.IdentificacaoPrestador.Cnpj = c.Texto(); }},
    {"IEPr",
     [](const Conteudo& c, TNFSe& n) { n.PrestadorServico.IdentificacaoPrestador.InscricaoEstadual = c.Texto(); }},
    {"CodCadBic",
     [](const Conteudo& c, TNFSe& n) { n.PrestadorServico.IdentificacaoPrestador.InscricaoMunicipal = c.Texto(); }},
    {"EndLogradouroPr", [](const Conteudo& c, TNFSe& n) { n.PrestadorServico.Endereco.Endereco = c.Texto(); }},
    {"EndNumeroPr", [](const Conteudo& c, TNFSe& n) { n.PrestadorServico.Endereco.Numero = c.Texto(); }},
    {"EndBairroPr", [](const Conteudo& c, TNFSe& n) { n.PrestadorServico.Endereco.Bairro = c.Texto(); }},
    {"EndComplPr", [](const Conteudo& c, TNFSe& n) { n.PrestadorServico.Endereco.Complemento = c.Texto(); }},
    {"EndCidadePr", [](const Conteudo& c, TNFSe& n) { n.PrestadorServico.Endereco.xMunicipio = c.Texto(); }},
    {"EndCEPPr", [](const Conteudo& c, TNFSe& n) { n.PrestadorServico.Endereco.CEP = c.Texto(); }},
    {"EndUFPr", [](const Conteudo& c, TNFSe& n) { n.PrestadorServico.Endereco.UF = c.Texto(); }},
    {"VlrUnt", [](const Conteudo& c, TNFSe& n) { n.Servico.Valores.ValorServicos = c.Moeda(kVirgula); }},
    {"VlrPIS", [](const Conteudo& c, TNFSe& n) { n.Servico.Valores.ValorPis = c.Moeda(kVirgula); }},
    {"VlrCofins", [](const Conteudo& c, TNFSe& n) { n.Servico.Valores.ValorCofins = c.Moeda(kVirgula); }},
    {"VlrINSS", [](const Conteudo& c, TNFSe& n) { n.Servico.Valores.ValorInss = c.Moeda(kVirgula); }},
    {"VlrIR", [](const Conteudo& c, TNFSe& n) { n.Servico.Valores.ValorIr = c.Moeda(kVirgula); }},
    {"DtemiNfse", EmDia<&TNFSe::DataEmissao>},
    {"NomTmd", [](const Conteudo& c, TNFSe& n) { n.Tomador.RazaoSocial = c.Texto(); }},
    {"NumDocTmd", [](const Conteudo& c, TNFSe& n) { n.Tomador.IdentificacaoTomador.CpfCnpj = c.Texto(); }},
    {"TipRec", Em<&TNFSe::TipoRecolhimento>},
    {"InscricaoEstadual",
     [](const Conteudo& c, TNFSe& n) { n.Tomador.IdentificacaoTomador.InscricaoEstadual = c.Texto(); }},
    {"Obs", Em<&TNFSe::OutrasInformacoes>},
    {"DesEndTmd", [](const Conteudo& c, TNFSe& n) { n.Tomador.Endereco.Endereco = c.Texto(); }},
    {"NomBaiTmd", [](const Conteudo& c, TNFSe& n) { n.Tomador.Endereco.Bairro = c.Texto(); }},
    {"NomCidTmd", [](const Conteudo& c, TNFSe& n) { n.Tomador.Endereco.xMunicipio = c.Texto(); }},
    {"CodEstTmd", [](const Conteudo& c, TNFSe& n) { n.Tomador.Endereco.UF = c.Texto(); }},
    {"CEPTmd", [](const Conteudo& c, TNFSe& n) { n.Tomador.Endereco.CEP = c.Texto(); }},
    {"DtemiNfse", Em<&TNFSe::Competencia>},
    {"CodAti", [](const Conteudo& c, TNFSe& n) { n.Servico.CodigoCnae = c.Texto(); }},
    {"DesSvc", [](const Conteudo& c, TNFSe& n) { n.Servico.Discriminacao = c.Texto(100); }},
    {"DescricaoServ", [](const Conteudo& c, TNFSe& n) { n.Servico.Descricao = c.Texto(); }},
};

/// The batch's identification, from the current group.
void LerIdentificacao(const Trecho& grupo, TNFSe& nota, std::string_view numero)
{
    // These go to nota.Prestador, while the note's own CodCadBic goes to PrestadorServico through
    // kNfse.
    nota.Prestador.InscricaoMunicipal = Texto(grupo, "CodCadBic");
    nota.Prestador.ChaveAcesso = Texto(grupo, "ChvAcs");
    // The argument only selects a branch and is not itself used as the element to read: "CodVer"
    // stores the verification code, and any other value stores NumNot as the note's number.
    if (numero == "CodVer")
        nota.CodigoVerificacao = Texto(grupo, "CodVer");
    else
        nota.Numero = Texto(grupo, "NumNot");
    // Read in both cases. For a note, kNfse has a row for the same member and is applied later.
    nota.IdentificacaoRps.Numero = Texto(grupo, "NumRps");
}

} // namespace

// Takes only the identification, with no provider, taker or service data, and returns true in
// every case.
bool TNFSeR::LerRPS_Governa()
{
    TNFSe& nota = Nota();
    Leitor.rExtrai(1, "LoteRps");
    nota.dhRecebimento = Hoje();
    // "CodVer" selects the verification code, so nota.Numero is not touched when an RPS is read.
    LerIdentificacao(Leitor.Grupo, nota, "CodVer");
    return true;
}

// Returns true even when no Nfse is found; the note then has just the receipt date and the batch's
// identification.
bool TNFSeR::LerNFSe_Governa()
{
    TNFSe& nota = Nota();
    nota.dhRecebimento = Hoje();
    // Read before the Nfse extraction, while Leitor.Grupo is still the group that the caller left.
    LerIdentificacao(Leitor.Grupo, nota, "NumNot");
    if (!Leitor.rExtrai(1, "Nfse"))
        return true;
    // Must precede the loop over the items, which replaces Leitor.Grupo, and must precede the
    // totals, which correct the ValorServicos stored here.
    Ler(Leitor.Grupo, kNfse, nota);

    // Marks where this reading's lines begin. If the note already holds two items, primeiro is 2
    // and the sums below start at index 2, leaving the older ones out.
    const size_t primeiro = nota.Servico.ItemServico.size();
    // Positions count from 1 and the first one not found ends the loop.
    for (int i = 1; Leitor.rExtrai(1, "ItemNfse", "ItemNfse", i); ++i) {
        TItemServicoCollectionItem& item = nota.Servico.ItemServico.emplace_back();
        item.Descricao = Texto(Leitor.Grupo, "DesSvc");
        // The quantity is read like money, with a decimal comma, so a fractional one such as "1,5"
        // is kept.
        item.Quantidade = Leitor.rCampo("QdeSvc").Moeda(kVirgula);
        item.ValorUnitario = Leitor.rCampo("VlrUnt").Moeda(kVirgula);
        // Calculated here and not read from the line: a quantity of "2,0" at "150,00" gives
        // 300.00.
        item.ValorTotal = item.Quantidade * item.ValorUnitario;
    }
    // The service is worth its lines, not the first line's unit price.
    TValores& valores = nota.Servico.Valores;
    // The unit price from kNfse is cleared only if at least one line was added. A note without
    // ItemNfse keeps it as the value of the service.
    if (primeiro < nota.Servico.ItemServico.size())
        valores.ValorServicos = Currency();
    // With lines worth 300.00 and 50.00, ValorServicos goes from zero to 300.00 and then 350.00.
    for (size_t i = primeiro; i < nota.Servico.ItemServico.size(); ++i) {
        valores.ValorServicos += nota.Servico.ItemServico[i].ValorTotal;
        // No row of kNfse fills the net value, so there is no unit price in it to clear first.
        valores.ValorLiquidoNfse += nota.Servico.ItemServico[i].ValorTotal;
    }
    return true;
}

} // namespace velvora::nfse
