// The CONAM layout: one flat record per note, dates written day first, money with a point or a comma as the
// provider's locale writes it, and the federal taxes as records of their own.
#include "dfe/nfse/leitor.h"
#include "dfe/nfse/leitores/leitura.h"

namespace velvora::nfse {

using namespace leitura;

namespace {

/// Money as the provider's locale writes it, with a point or a comma before its decimals.
Currency Moeda(const Conteudo& conteudo)
{
    // A comma anywhere in the text picks the comma as decimal separator, so "12,50" and "1.234,56"
    // both take kVirgula. "12.50", a whole number and an empty text have no comma and take the
    // point.
    return conteudo.Moeda(conteudo.Texto().contains(u',') ? kVirgula : '.');
}

// Ties each element name to the place in the note that its content fills. Some rows fill two
// members at once: VlNFS sets the note's net value and also Servico.Valores.ValorServicos, which
// LerNFSe_CONAM later subtracts the withheld ISS from. TipoTribPre yields snSim for "SN" alone and
// snNao for other content.
constexpr Linha<TNFSe> kNota[] = {
    {"NumNf", Em<&TNFSe::Numero>},
    {"SerNf", Em<&TNFSe::SeriePrestacao>},
    {"NumRps", [](const Conteudo& c, TNFSe& n) { n.IdentificacaoRps.Numero = c.Texto(); }},
    {"SerRps", [](const Conteudo& c, TNFSe& n) { n.IdentificacaoRps.Serie = c.Texto(); }},
    {"CodVernf", Em<&TNFSe::CodigoVerificacao>},
    {"TipoTribPre", [](const Conteudo& c, TNFSe& n) { n.OptanteSimplesNacional = Igual(c, "SN") ? snSim : snNao; }},
    {"RazSocPre", [](const Conteudo& c, TNFSe& n) { n.PrestadorServico.RazaoSocial = c.Texto(); }},
    {"CpfCnpjPre", [](const Conteudo& c, TNFSe& n) { n.PrestadorServico.IdentificacaoPrestador.Cnpj = c.Texto(); }},
    {"IEPr",
     [](const Conteudo& c, TNFSe& n) { n.PrestadorServico.IdentificacaoPrestador.InscricaoEstadual = c.Texto(); }},
    {"CodCadBic",
     [](const Conteudo& c, TNFSe& n) { n.PrestadorServico.IdentificacaoPrestador.InscricaoMunicipal = c.Texto(); }},
    {"LogPre", [](const Conteudo& c, TNFSe& n) { n.PrestadorServico.Endereco.Endereco = c.Texto(); }},
    {"NumEndPre", [](const Conteudo& c, TNFSe& n) { n.PrestadorServico.Endereco.Numero = c.Texto(); }},
    {"BairroPre", [](const Conteudo& c, TNFSe& n) { n.PrestadorServico.Endereco.Bairro = c.Texto(); }},
    {"ComplEndPre", [](const Conteudo& c, TNFSe& n) { n.PrestadorServico.Endereco.Complemento = c.Texto(); }},
    {"MunPre", [](const Conteudo& c, TNFSe& n) { n.PrestadorServico.Endereco.xMunicipio = c.Texto(); }},
    {"CepPre", [](const Conteudo& c, TNFSe& n) { n.PrestadorServico.Endereco.CEP = c.Texto(); }},
    {"SiglaUFPre", [](const Conteudo& c, TNFSe& n) { n.PrestadorServico.Endereco.UF = c.Texto(); }},
    {"VlNFS",
     [](const Conteudo& c, TNFSe& n) { n.ValoresNfse.ValorLiquidoNfse = n.Servico.Valores.ValorServicos = Moeda(c); }},
    {"AlqIss", [](const Conteudo& c, TNFSe& n) { n.ValoresNfse.Aliquota = n.Servico.Valores.Aliquota = Moeda(c); }},
    {"VlIss", [](const Conteudo& c, TNFSe& n) { n.ValoresNfse.ValorIss = Moeda(c); }},
    {"VlBasCalc",
     [](const Conteudo& c, TNFSe& n) { n.ValoresNfse.BaseCalculo = n.Servico.Valores.BaseCalculo = Moeda(c); }},
    {"VlDed", [](const Conteudo& c, TNFSe& n) { n.Servico.Valores.ValorDeducoes = Moeda(c); }},
    {"DiscrDed", [](const Conteudo& c, TNFSe& n) { n.Servico.Valores.JustificativaDeducao = c.Texto(); }},
    {"RazSocTom", [](const Conteudo& c, TNFSe& n) { n.Tomador.RazaoSocial = c.Texto(); }},
    {"CpfCnpjTom", [](const Conteudo& c, TNFSe& n) { n.Tomador.IdentificacaoTomador.CpfCnpj = c.Texto(); }},
    {"DesEndTmd", [](const Conteudo& c, TNFSe& n) { n.Tomador.Endereco.Endereco = c.Texto(); }},
    {"BairroTom", [](const Conteudo& c, TNFSe& n) { n.Tomador.Endereco.Bairro = c.Texto(); }},
    {"MunTom", [](const Conteudo& c, TNFSe& n) { n.Tomador.Endereco.xMunicipio = c.Texto(); }},
    {"SiglaUFTom", [](const Conteudo& c, TNFSe& n) { n.Tomador.Endereco.UF = c.Texto(); }},
    {"CepTom", [](const Conteudo& c, TNFSe& n) { n.Tomador.Endereco.CEP = c.Texto(); }},
    {"NumEndTom", [](const Conteudo& c, TNFSe& n) { n.Tomador.Endereco.Numero = c.Texto(); }},
    {"CodSrv", [](const Conteudo& c, TNFSe& n) { n.Servico.CodigoTributacaoMunicipio = c.Texto(); }},
    {"DiscrSrv", [](const Conteudo& c, TNFSe& n) { n.Servico.Discriminacao = c.Texto(4000); }},
    {"SitNf", Em<&TNFSe::Situacao>},
    {"MotivoCncNf", Em<&TNFSe::MotivoCancelamento>},
};

// Pairs a tax's acronym with the two members of TValores that receive its rate and its amount, so
// that one loop can serve every tax.
struct Tributo {
    std::string_view sigla;
    // A pointer to member names a field without an object; it reaches a value only when applied to
    // a TValores with .* in the loop below.
    Currency TValores::*aliquota;
    Currency TValores::*valor;
};

// The acronyms are distinct, so a record matches one row at most. A record whose acronym is not
// listed here changes nothing in the note.
constexpr Tributo kTributos[] = {
    {"IR", &TValores::AliquotaIr, &TValores::ValorIr},
    {"PIS", &TValores::AliquotaPis, &TValores::ValorPis},
    {"COFINS", &TValores::AliquotaCofins, &TValores::ValorCofins},
    {"CSLL", &TValores::AliquotaCsll, &TValores::ValorCsll},
    {"INSS", &TValores::AliquotaInss, &TValores::ValorInss},
};

} // namespace

// Returns true on every path. If neither Reg20Item nor CompNfse is found, the receipt date is the
// only thing set.
bool TNFSeR::LerNFSe_CONAM()
{
    TNFSe& nota = Nota();
    nota.dhRecebimento = Hoje();
    // CompNfse is tried only when Reg20Item is not found, so Leitor.Grupo holds whichever of the
    // two was there.
    if (!Leitor.rExtrai(1, "Reg20Item") && !Leitor.rExtrai(1, "CompNfse"))
        return true;
    // Held in a variable of its own because the Reg30 extractions further down replace
    // Leitor.Grupo.
    const Trecho grupo = Leitor.Grupo;
    // Must run before the withholding block: that block needs the ValorServicos stored here and
    // then overwrites the service's ValorIss and the net values.
    Ler(grupo, kNota, nota);
    Conteudo emissao = grupo.Campo("DtEmi");
    // DtEmiNf is only a fallback; when DtEmi has content it wins.
    if (emissao.Vazio())
        emissao = grupo.Campo("DtEmiNf");
    // With both elements empty, DataEmissao and Competencia keep what they had. Otherwise one date
    // feeds both: 05/03/2024 gives midnight of that day and the competence "03/2024".
    if (!emissao.Vazio()) {
        const QDate data = emissao.Data(dfe::tcDatVcto);
        nota.DataEmissao = QDateTime(data, QTime(0, 0));
        nota.Competencia = data.toString(u"MM/yyyy");
    }
    // A date mask with only its separators counts as empty, so it is never handed to the date
    // parser.
    if (const Conteudo adesao = grupo.Campo("DtAdeSN"); !adesao.Vazio() && adesao.Bytes() != "/  /")
        nota.DataOptanteSimplesNacional = QDateTime(adesao.Data(dfe::tcDatVcto), QTime(0, 0));

    TValores& valores = nota.Servico.Valores;
    // The withheld ISS decides the status and the amounts below. With services of 1000.00 and
    // VlIssRet of 50.00, the status is stRetencao, the withheld value 50.00, the service's
    // ValorIss zero and the net 950.00. With VlIssRet at zero, the status is stNormal and the ISS
    // and net come straight from VlIss and VlNFS.
    const Currency retido = Moeda(grupo.Campo("VlIssRet"));
    valores.IssRetido = retido > Currency() ? stRetencao : stNormal;
    // A negative amount fails the same test and is stored as zero.
    valores.ValorIssRetido = retido > Currency() ? retido : Currency();
    // Only the service's ISS is zeroed on withholding; ValoresNfse.ValorIss keeps the VlIss that
    // the table stored.
    valores.ValorIss = retido > Currency() ? Currency() : Moeda(grupo.Campo("VlIss"));
    // One result goes to both the service's and the note's net value, so the two cannot differ
    // after this line.
    valores.ValorLiquidoNfse = nota.ValoresNfse.ValorLiquidoNfse =
        retido > Currency() ? valores.ValorServicos - retido : Moeda(grupo.Campo("VlNFS"));

    if (Leitor.rExtrai(1, "Reg30")) {
        // Items are asked for by a position that starts at 1, and the first position not found
        // ends the loop. A Reg30 without items leaves the taxes alone.
        for (int i = 1; Leitor.rExtrai(1, "Reg30Item", "Reg30Item", i); ++i) {
            const QString sigla = Texto(Leitor.Grupo, "TributoSigla");
            for (const Tributo& tributo : kTributos) {
                // The view's length is passed explicitly because a string_view does not promise a
                // terminating zero. The comparison is exact and case-sensitive, so "ir" would not
                // match "IR".
                if (sigla == QLatin1StringView(tributo.sigla.data(), qsizetype(tributo.sigla.size()))) {
                    // The row's member pointer selects the field in this note's values. If an
                    // acronym comes twice, the later record replaces the earlier one.
                    valores.*tributo.aliquota = Moeda(Leitor.rCampo("TributoAliquota"));
                    valores.*tributo.valor = Moeda(Leitor.rCampo("TributoValor"));
                }
            }
        }
    }
    // Built from the RPS number and series, so it has to follow the table read that fills them.
    nota.InfID.ID = IdDoRps(nota.IdentificacaoRps);
    return true;
}

} // namespace velvora::nfse
