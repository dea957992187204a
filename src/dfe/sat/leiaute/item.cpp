// An item of the sale: its product and its taxes.
#include "base/numeros.h"
#include "dfe/erro.h"
#include "dfe/sat/leiaute/leiaute_sat.h"
#include "dfe/validadores.h"

namespace velvora::sat {
namespace {

void DescreverProduto(const LeiauteSAT& xml, const TInfCFe& inf, TProd& prod)
{
    const LeiauteSAT aparelho = xml.DoAparelho();
    // The flag and the rule mirror each other. The flag sets the rule here; in a read the field
    // I11 then replaces the rule, and the last line of the function derives the flag from it. In
    // writing that last step changes nothing.
    prod.indRegra = prod.EhCombustivel ? irTruncamento : irArredondamento;

    xml.Campo(tcStr, "I02", "cProd", 1, 60, Obrigatorio, prod.cProd, "Código do produto");
    xml.Campo(tcStr, "I03", "cEAN", 8, 14, Opcional, prod.cEAN, "GTIN");
    xml.Campo(tcStr, "I04", "xProd", 1, 120, Obrigatorio, prod.xProd, "Descrição do produto");
    xml.Campo(tcStr, "I05", "NCM", 2, 8, Opcional, prod.NCM, "NCM");
    // The layout that counts is the document's own in a read, and that of the input data in
    // writing. Below kLeiaute008, CEST is passed over.
    if ((xml.Lendo() ? inf.versao : inf.versaoDadosEnt) >= kLeiaute008)
        xml.Campo(tcStr, "I05w", "CEST", 2, 7, Opcional, prod.CEST, "CEST");
    xml.Campo(tcEsp, "I06", "CFOP", 4, 4, Obrigatorio, Digitos(prod.CFOP), "CFOP");
    xml.Campo(tcStr, "I07", "uCom", 1, 6, Obrigatorio, prod.uCom, "Unidade comercial");
    xml.Campo(tcDe4, "I08", "qCom", 5, 15, Obrigatorio, prod.qCom, "Quantidade comercial");
    // A fuel price of 5.899 keeps its third decimal; other prices are written with two.
    xml.Campo(prod.EhCombustivel ? tcDe3 : tcDe2, "I09", "vUnCom", 3, 15, Obrigatorio, prod.vUnCom, "Valor unitário");
    aparelho.Dinheiro("I10", "vProd", Obrigatorio, prod.vProd, "Valor bruto");
    xml.Campo(tcStr, "I11", "indRegra", 1, 1, Obrigatorio, prod.indRegra, "Regra de cálculo");
    xml.Dinheiro("I12", "vDesc", Opcional, prod.vDesc, "Desconto");
    xml.Dinheiro("I13", "vOutro", Opcional, prod.vOutro, "Outras despesas");
    aparelho.Dinheiro("I14", "vItem", Obrigatorio, prod.vItem, "Valor líquido");
    aparelho.Dinheiro("I15", "vRatDesc", Opcional, prod.vRatDesc, "Rateio do desconto");
    aparelho.Dinheiro("I16", "vRatAcr", Opcional, prod.vRatAcr, "Rateio do acréscimo");
    xml.Lista("obsFiscoDet", "I18", prod.obsFiscoDet, [&](ObsFiscoDet& obs) {
        xml.Atributo("xCampoDet", obs.xCampoDet);
        xml.Campo(tcStr, "I19", "xTextoDet", 1, 60, Obrigatorio, obs.xTextoDet, "Conteúdo do campo");
    });

    // Must follow the description of indRegra, or a fuel item read from XML would lose its mark.
    prod.EhCombustivel = prod.indRegra == irTruncamento;
}

struct VarianteDoICMS {
    const char* tag = nullptr; ///< None for a situation that a CF-e cannot carry.
    bool tributada = false;
};

// Situations 20 and 90 share the group of 00, which has a rate and a value; 40, 41, 50 and 60
// share one that has neither. Any other returns a null tag, which DescreverICMS takes as the
// condition not to write a group.
VarianteDoICMS VarianteDe(TdfeCSTIcms cst)
{
    switch (cst) {
    case cst00:
    case cst20:
    case cst90: return {"ICMS00", true};
    case cst40:
    case cst41:
    case cst50:
    case cst60: return {"ICMS40"};
    default: return {};
    }
}

// The counterpart for an issuer in the Simples Nacional: only 900 carries a rate and a value.
VarianteDoICMS VarianteDe(TdfeCSOSNIcms csosn)
{
    switch (csosn) {
    case csosn102:
    case csosn300:
    case csosn400:
    case csosn500: return {"ICMSSN102"};
    case csosn900: return {"ICMSSN900", true};
    default: return {};
    }
}

// The tags the two functions above can return. A tag added there belongs here too, as Variante is
// given both the list and the choice.
constexpr std::array kVariantesDoICMS{"ICMS00", "ICMS40", "ICMSSN102", "ICMSSN900"};

void DescreverICMS(const LeiauteSAT& xml, bool simples, TICMS& icms)
{
    // The issuer's regime picks the table, and the code of the other regime is ignored. With CSOSN
    // 102 the group ICMSSN102 holds Orig and CSOSN, with no CST, pICMS or vICMS.
    const VarianteDoICMS variante = simples ? VarianteDe(icms.CSOSN) : VarianteDe(icms.CST);
    xml.Se(variante.tag).Variante(kVariantesDoICMS, variante.tag, {}, [&] {
        const LeiauteSAT tributado = xml.Se(variante.tributada);
        xml.Campo(tcStr, "N06", "Orig", 1, 1, Obrigatorio, icms.orig, "Origem da mercadoria");
        xml.Se(!simples).Campo(tcStr, "N07", "CST", 2, 2, Obrigatorio, icms.CST, "Situação tributária");
        xml.Se(simples).Campo(tcStr, "N10", "CSOSN", 3, 3, Obrigatorio, icms.CSOSN, "Situação no Simples Nacional");
        tributado.Campo(tcDe2, "N08", "pICMS", 3, 5, Obrigatorio, icms.pICMS, "Alíquota do ICMS");
        // The application states the rate, but the value is the device's, so it needs both
        // conditions: a taxed variant and DoAparelho.
        tributado.DoAparelho().Dinheiro("N09", "vICMS", Obrigatorio, icms.vICMS, "Valor do ICMS");
    });
}

void DescreverISSQN(const LeiauteSAT& xml, TISSQN& iss)
{
    // With all four amounts at zero the group is not written, even for a service.
    xml.Se(Algum({iss.vDeducISSQN, iss.vBC, iss.vAliq, iss.vISSQN})).Grupo("ISSQN", "U01", [&] {
        xml.Dinheiro("U02", "vDeducISSQN", Obrigatorio, iss.vDeducISSQN, "Dedução para o ISSQN");
        xml.DoAparelho().Dinheiro("U03", "vBC", Obrigatorio, iss.vBC, "Base de cálculo do ISSQN");
        xml.Campo(tcDe2, "U04", "vAliq", 5, 5, Obrigatorio, iss.vAliq, "Alíquota do ISSQN");
        xml.DoAparelho().Dinheiro("U05", "vISSQN", Obrigatorio, iss.vISSQN, "Valor do ISSQN");
        xml.Campo(tcInt, "U06", "cMunFG", 7, 7, Opcional, iss.cMunFG, "Código do Município FG")
            .Exigir(ValidarMunicipio);
        // The service code is checked only if the option is on and the code is given. "14.01"
        // fills the five characters and reaches the validator as 1401.
        xml.Campo(tcStr, "U07", "cListServ", 5, 5, Opcional, iss.cListServ, "Lista Prestação de Serviços")
            .Exigir(!xml.Opcoes.ValidarListaServicos || iss.cListServ.isEmpty() ||
                    ValidarListaServicos(SomenteNumeros(iss.cListServ).toInt()));
        xml.Campo(tcStr, "U08", "cServTribMun", 20, 20, Opcional, iss.cServTribMun, "Tributação do município");
        xml.Campo(tcInt, "U09", "cNatOp", 2, 2, Obrigatorio, iss.cNatOp, "Natureza da operação");
        xml.Campo(tcStr, "U10", "indIncFisc", 1, 1, Obrigatorio, iss.indIncFisc, "Incentivo fiscal");
    });
}

/// PIS or COFINS, whose groups differ only in their names and in the letter of their IDs.
struct Contribuicao {
    QByteArray nome;
    char letra;
    // References into the item's own tax, so that a read fills it in. They must not outlive the
    // item; the callers build the struct for a single call.
    BaseDaContribuicao& base;
    Currency& aliquota;
    Currency& valor;

    // The letter tells the groups apart: with 'Q', "08" gives Q08, the PIS base, and with 'S' it
    // gives S08, that of COFINS.
    QByteArray ID(const char* numero) const { return letra + QByteArray(numero); }
    // One of the two is enough, since they are added: a quantity without its rate already counts
    // as levied on quantity.
    bool TemQuantidade() const { return base.qBCProd + base.vAliqProd > 0; }
};

/// Each value is the last digit of the sub-group's ID.
enum Apuracao { PorAliquota = 2, PorQuantidade, NaoTributada, NoSimples, Outra };

// Appended to the contribution's name to form the tag: PIS and Qtde give PISQtde. The results must
// match the two lists of variants below.
constexpr Codificado<Apuracao> kSufixos[] = {
    {PorAliquota, "Aliq"}, {PorQuantidade, "Qtde"}, {NaoTributada, "NT"}, {NoSimples, "SN"}, {Outra, "Outr"}};

constexpr std::array kVariantesDoPIS{"PISAliq", "PISQtde", "PISNT", "PISSN", "PISOutr"};
constexpr std::array kVariantesDaCOFINS{"COFINSAliq", "COFINSQtde", "COFINSNT", "COFINSSN", "COFINSOutr"};

// The order of the tests matters: 1, 2, 3 and 5 are taken out before everything else below 49
// counts as not taxed, such as 4 or 6. Then 49 stands alone, and 50 or 99 falls under the other
// operations.
Apuracao ApuracaoDe(int cst)
{
    if (cst == 1 || cst == 2 || cst == 5)
        return PorAliquota;
    if (cst == 3)
        return PorQuantidade;
    if (cst < 49)
        return NaoTributada;
    return cst == 49 ? NoSimples : Outra;
}

void DescreverSituacao(const LeiauteSAT& xml, bool simples, const Contribuicao& tributo, auto& cst)
{
    // For the Simples Nacional the regime overrides the code: CST 01 still goes into the SN group,
    // though the CST field keeps its own value.
    const Apuracao apuracao = simples ? NoSimples : ApuracaoDe(QByteArray(ParaCodigo(cst)).toInt());
    const QByteArray tag = tributo.nome + CodigoDe(kSufixos, apuracao);
    // The enumerator's value completes the ID: 'Q', "0" and PorQuantidade give Q03.
    const QByteArray id = tributo.ID("0") + QByteArray::number(apuracao);
    // Only an alert; the writing goes on. With a base of 100 and a quantity of 2, both are
    // reported and the quantity prevails below.
    if (apuracao == Outra && tributo.TemQuantidade() && tributo.aliquota + tributo.base.vBC > 0)
        xml.Alerta({id, tag, QByteArray("Grupo " + tributo.nome + " outras operações")},
                   "As TAG <vBC> e <p" + tributo.nome +
                       "> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>");

    const bool tributada = apuracao != NaoTributada && apuracao != NoSimples;
    // The other operations may be levied either way. A quantity or its rate decides for the
    // quantity; with neither, the base and the percentage are written, even at zero.
    const bool porQuantidade = apuracao == PorQuantidade || (apuracao == Outra && tributo.TemQuantidade());
    const std::span<const char* const> variantes =
        tributo.nome == "PIS" ? std::span(kVariantesDoPIS) : std::span(kVariantesDaCOFINS);
    xml.Variante(variantes, tag, id, [&] {
        // The one field that all variants have; for the NT and SN groups it is also the only one.
        xml.Campo(tcStr, tributo.ID("07"), "CST", 2, 2, Obrigatorio, cst, "Situação tributária");

        const LeiauteSAT sobreValor = xml.Se(tributada && !porQuantidade);
        sobreValor.Dinheiro(tributo.ID("08"), "vBC", Obrigatorio, tributo.base.vBC, "Base de cálculo");
        sobreValor.Campo(tcDe4, tributo.ID("09"), 'p' + tributo.nome, 5, 5, Obrigatorio, tributo.aliquota, "Alíquota");

        const LeiauteSAT sobreQuantidade = xml.Se(porQuantidade);
        sobreQuantidade.Campo(tcDe4, tributo.ID("11"), "qBCProd", 5, 16, Obrigatorio, tributo.base.qBCProd,
                              "Quantidade vendida");
        sobreQuantidade.Campo(tcDe4, tributo.ID("12"), "vAliqProd", 5, 15, Obrigatorio, tributo.base.vAliqProd,
                              "Alíquota em reais");

        // Common to both ways of levying, so it hangs on tributada alone.
        xml.Se(tributada).DoAparelho().Dinheiro(tributo.ID("10"), 'v' + tributo.nome, Obrigatorio, tributo.valor,
                                                "Valor");
    });
}

void DescreverContribuicao(const LeiauteSAT& xml, bool simples, const Contribuicao& tributo, auto& cst)
{
    xml.Grupo(tributo.nome, tributo.ID("01"), [&] { DescreverSituacao(xml, simples, tributo, cst); });
}

void DescreverSubstituicao(const LeiauteSAT& xml, const Contribuicao& tributo, Ocorrencia ocorrenciaDoValor)
{
    BaseDaContribuicao& base = tributo.base;
    // Unlike the contribution itself, whose group is unconditional, the substitution is described
    // only if one of its five amounts is given.
    const bool informada = Algum({base.vBC, tributo.aliquota, base.qBCProd, base.vAliqProd, tributo.valor});
    xml.Se(informada).Grupo(tributo.nome + "ST", tributo.ID("01"), [&] {
        // There is no CST here to choose the way of levying, so the presence of a quantity or of
        // its rate decides.
        const LeiauteSAT sobreValor = xml.Se(!tributo.TemQuantidade());
        sobreValor.Dinheiro(tributo.ID("02"), "vBC", Opcional, base.vBC, "Base de cálculo");
        sobreValor.Campo(tcDe4, tributo.ID("03"), 'p' + tributo.nome, 5, 5, Opcional, tributo.aliquota, "Alíquota");

        const LeiauteSAT sobreQuantidade = xml.Se(tributo.TemQuantidade());
        sobreQuantidade.Campo(tcDe4, tributo.ID("04"), "qBCProd", 5, 16, Opcional, base.qBCProd, "Quantidade vendida");
        sobreQuantidade.Campo(tcDe4, tributo.ID("05"), "vAliqProd", 5, 15, Opcional, base.vAliqProd,
                              "Alíquota em reais");

        xml.DoAparelho().Dinheiro(tributo.ID("06"), 'v' + tributo.nome, ocorrenciaDoValor, tributo.valor, "Valor");
    });
}

void DescreverImposto(const LeiauteSAT& xml, bool simples, TImposto& imposto)
{
    // The names bind by position, in the order in which TImposto declares its members. A member
    // added or moved there must be followed here.
    auto& [vItem12741, icms, pis, pisST, cofins, cofinsST, iss] = imposto;
    // ICMS and ISSQN exclude each other: cNatOp above 0 leaves out the first and lets in the
    // second. PIS and COFINS are described in both cases.
    const bool servico = iss.cNatOp > 0;
    xml.Dinheiro("M02", "vItem12741", Opcional, vItem12741, "Valor aproximado dos tributos");
    xml.Se(!servico).Grupo("ICMS", "N01", [&] { DescreverICMS(xml, simples, imposto.ICMS); });
    DescreverISSQN(xml.Se(servico), iss);
    DescreverContribuicao(xml, simples, {"PIS", 'Q', pis, pis.pPIS, pis.vPIS}, pis.CST);
    DescreverSubstituicao(xml, {"PIS", 'R', pisST, pisST.pPIS, pisST.vPIS}, Obrigatorio);
    DescreverContribuicao(xml, simples, {"COFINS", 'S', cofins, cofins.pCOFINS, cofins.vCOFINS}, cofins.CST);
    DescreverSubstituicao(xml, {"COFINS", 'T', cofinsST, cofinsST.pCOFINS, cofinsST.vCOFINS}, Opcional);
}

} // namespace

void DescreverItem(const LeiauteSAT& xml, const TCFe& cfe, TDet& item)
{
    // One text serves both directions: in writing it carries nItem out and converts back to the
    // same number; in a read the attribute replaces it, and may turn out not to be a number.
    QString numero = QString::number(item.nItem);
    xml.Atributo("nItem", numero);
    try {
        item.nItem = int(ParaInteiro(numero));
    } catch (const ErroDeConversao& erro) {
        // The conversion error knows only the text, so the position of the group being read is
        // added before it is thrown again as an error of the document.
        const Posicao onde = xml.GrupoLido().Lugar();
        throw EVEVaDFeErro(QString("O XML não é lido: na linha %1, coluna %2, o atributo nItem de <det> não é um "
                                   "número: %3")
                               .arg(onde.linha)
                               .arg(onde.coluna)
                               .arg(erro.Mensagem()));
    }

    // Decides the groups of ICMS, PIS and COFINS, so in a read the issuer must already be filled
    // in when the items come.
    const bool simples = cfe.Emit.cRegTrib == RTSimplesNacional;
    xml.Grupo("prod", "I01", [&] { DescreverProduto(xml, cfe.infCFe, item.Prod); });
    xml.Grupo("imposto", "M01", [&] { DescreverImposto(xml, simples, item.Imposto); });
    xml.Campo(tcStr, "V01", "infAdProd", 1, 500, Opcional, item.infAdProd, "Informações adicionais do produto");
}

} // namespace velvora::sat
