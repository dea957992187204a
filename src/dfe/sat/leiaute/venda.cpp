// The sale, but for its items.
#include "base/numeros.h"
#include "dfe/sat/leiaute/leiaute_sat.h"
#include "dfe/validadores.h"
#include "dfe/versao.h"

namespace velvora::sat {
namespace {

// A request gets versaoDadosEnt alone; a complete document gets all four attributes, in the order
// of the calls.
void EscreverAtributos(const LeiauteSAT& xml, const TInfCFe& inf)
{
    TGerador& gerador = xml.Gerador();
    if (xml.Completo)
        gerador.wAtributo("versao", FormatarVersao(inf.versao));
    gerador.wAtributo("versaoDadosEnt", FormatarVersao(inf.versaoDadosEnt));
    if (xml.Completo) {
        gerador.wAtributo("versaoSB", ZerosEsquerda(inf.versaoSB, 6));
        gerador.wAtributo("Id", IdDaChave(inf.ID));
    }
}

/// A request has no `versao`: it is of the layout of its data, `versaoDadosEnt`.
void LerAtributos(const LeiauteSAT& xml, TInfCFe& inf)
{
    // Yields the attribute's text, which is empty where the attribute is missing, as the test of
    // `versao` below relies on.
    const auto atributo = [&](const char* nome) { return xml.GrupoLido().Atributo(nome).Texto(); };
    // The types are checked before any conversion, because the conversions below do not complain:
    // a text that is no number leaves the member as it was. Id is not in the list, as LerChave
    // checks it.
    for (const char* nome : {"versao", "versaoDadosEnt", "versaoSB"})
        Leiaute::ConferirAtributo(*xml.Tipos, xml.GrupoLido(), xml.GrupoLido().Atributo(nome), nome);
    inf.ID = LerChave(xml);
    const QString versao = atributo("versao");
    // A request with versaoDadosEnt 0.07 and no versao ends with 0.07 in both members.
    inf.versao = LerDouble(versao.isEmpty() ? atributo("versaoDadosEnt") : versao).value_or(inf.versao);
    inf.versaoSB = int(LerInteiro(atributo("versaoSB")).value_or(inf.versaoSB));
    inf.versaoDadosEnt = LerDouble(atributo("versaoDadosEnt")).value_or(inf.versaoDadosEnt);
}

// The fields stand in the order of their IDs, so the device's and the application's alternate. A
// request carries B11, B12 and B14; the rest goes through DoAparelho.
void DescreverIde(const LeiauteSAT& xml, Tide& ide)
{
    DescreverNumeracao(xml.DoAparelho(), ide, Opcional);
    xml.DoAparelho().Campo(tcStr, "B10", "tpAmb", 1, 1, Opcional, ide.tpAmb, "Ambiente");
    xml.CNPJCPF("B11", "B11", ide.CNPJ);
    xml.Campo(tcStr, "B12", "signAC", 1, 344, Obrigatorio, ide.signAC, "Assinatura do aplicativo comercial");
    // The minimum equals the maximum: this signature has exactly 344 characters, while signAC may
    // be shorter.
    xml.DoAparelho().Campo(tcStr, "B13", "assinaturaQRCODE", 344, 344, Opcional, ide.assinaturaQRCODE,
                           "Assinatura do QR Code");
    xml.Campo(tcInt, "B14", "numeroCaixa", 3, 3, Obrigatorio, ide.numeroCaixa, "Número do caixa");
}

/// A request says little of the emitter, so reading one keeps the rest.
void DescreverEmit(const LeiauteSAT& xml, TEmit& emit)
{
    const LeiauteSAT aparelho = xml.DoAparelho();
    // The municipal fields C13 and C15 go through this layout, and so depend on there being a
    // municipal registration.
    const LeiauteSAT prestador = xml.Se(Algum({emit.IM}));
    // Consta is true whenever the document is being written, so these tests matter to reading
    // alone: an absent field is passed over and its member keeps its value, even where the field
    // is marked Obrigatorio. Either tag will do here, since both numbers live in the one member.
    if (xml.Consta("CNPJ") || xml.Consta("CPF"))
        xml.CNPJCPF("C02", "C02", emit.CNPJ);
    if (xml.Consta("xNome"))
        aparelho.Campo(tcStr, "C03", "xNome", 1, 60, Opcional, emit.xNome, "Razão social");
    if (xml.Consta("xFant"))
        aparelho.Campo(tcStr, "C04", "xFant", 1, 60, Opcional, emit.xFant, "Nome fantasia");
    DescreverEndereco(aparelho, emit.EnderEmit, Opcional);
    if (xml.Consta("IE"))
        xml.Campo(tcStr, "C12", "IE", 2, 14, Obrigatorio, Digitos(emit.IE), "Inscrição estadual");
    if (xml.Consta("IM"))
        prestador.Campo(tcStr, "C13", "IM", 1, 15, Obrigatorio, emit.IM, "Inscrição municipal");
    if (xml.Consta("cRegTrib"))
        aparelho.Campo(tcInt, "C14", "cRegTrib", 1, 1, Obrigatorio, emit.cRegTrib, "Regime tributário");
    // Two conditions bear on this field when writing: the registration, through prestador, and a
    // regime other than RTISSNenhum.
    if (xml.Consta("cRegTribISSQN"))
        prestador.Se(emit.cRegTribISSQN != RTISSNenhum)
            .Campo(tcInt, "C15", "cRegTribISSQN", 1, 1, Obrigatorio, emit.cRegTribISSQN, "Regime especial do ISSQN");
    if (xml.Consta("indRatISSQN"))
        xml.Campo(tcStr, "C16", "indRatISSQN", 1, 1, Obrigatorio, emit.indRatISSQN, "Rateio do desconto no ISSQN");
}

// Both fields are optional, so a sale to an unidentified consumer is valid.
void DescreverDest(const LeiauteSAT& xml, TDest& dest)
{
    xml.CNPJCPF("E02", "E03", dest.CNPJCPF, Opcional);
    xml.Campo(tcStr, "E04", "xNome", 1, 60, Opcional, dest.xNome, "Nome do destinatário");
}

void DescreverEntrega(const LeiauteSAT& xml, TEntrega& entrega)
{
    // One filled field is enough to open the group, and then all but the complement are mandatory:
    // a delivery with just a street still has to give number, district, city and state.
    const bool informada = Algum({entrega.xLgr, entrega.nro, entrega.xCpl, entrega.xBairro, entrega.xMun, entrega.UF});
    xml.Se(informada).Grupo("entrega", "G01", [&] {
        xml.Campo(tcStr, "G02", "xLgr", 2, 60, Obrigatorio, entrega.xLgr, "Logradouro");
        xml.Numero("G03", Obrigatorio, entrega.nro);
        xml.Campo(tcStr, "G04", "xCpl", 1, 60, Opcional, entrega.xCpl, "Complemento");
        xml.Campo(tcStr, "G05", "xBairro", 1, 60, Obrigatorio, entrega.xBairro, "Bairro");
        xml.Campo(tcStr, "G06", "xMun", 2, 60, Obrigatorio, entrega.xMun, "Município");
        xml.Campo(tcStr, "G07", "UF", 2, 2, Obrigatorio, entrega.UF, "Sigla da UF").Exigir(ValidarUF);
    });
}

void DescreverItens(const LeiauteSAT& xml, TCFe& cfe)
{
    // Reading adds to the items already in the sale. DescreverItem also gets the sale itself, as a
    // constant.
    xml.Acumula("det", "H01", cfe.Det, [&](TDet& item) { DescreverItem(xml, cfe, item); });
    // Counted after Acumula, so that items just read are included: 500 pass and 501 raise the
    // alert.
    if (cfe.Det.size() > 500)
        xml.Alerta({"H02", "nItem", "Numero do item"}, alerta::kOcorrenciasDemais + QString("500"));
}

void DescreverICMSTot(const LeiauteSAT& xml, TICMSTot& total)
{
    // The group is written whole or not at all. Once one of the eight totals is there, the other
    // seven are written too, as each is mandatory within it.
    const bool informado = Algum({total.vICMS, total.vProd, total.vDesc, total.vPIS, total.vCOFINS, total.vPISST,
                                  total.vCOFINSST, total.vOutro});
    xml.Se(informado).Grupo("ICMSTot", "W02", [&] {
        xml.Dinheiro("W03", "vICMS", Obrigatorio, total.vICMS, "Total do ICMS");
        xml.Dinheiro("W04", "vProd", Obrigatorio, total.vProd, "Total dos produtos e serviços");
        xml.Dinheiro("W05", "vDesc", Obrigatorio, total.vDesc, "Total dos descontos");
        xml.Dinheiro("W06", "vPIS", Obrigatorio, total.vPIS, "Total do PIS");
        xml.Dinheiro("W07", "vCOFINS", Obrigatorio, total.vCOFINS, "Total da COFINS");
        xml.Dinheiro("W08", "vPISST", Obrigatorio, total.vPISST, "Total do PIS-ST");
        xml.Dinheiro("W09", "vCOFINSST", Obrigatorio, total.vCOFINSST, "Total da COFINS-ST");
        xml.Dinheiro("W10", "vOutro", Obrigatorio, total.vOutro, "Total das outras despesas");
    });
}

// Its tags repeat those of ICMSTot, but the IDs and the amounts are those of the services, so the
// two groups cannot share a description.
void DescreverISSQNtot(const LeiauteSAT& xml, TISSQNtot& total)
{
    const bool informado = Algum({total.vBC, total.vISS, total.vPIS, total.vCOFINS, total.vPISST, total.vCOFINSST});
    xml.Se(informado).Grupo("ISSQNtot", "W12", [&] {
        xml.Dinheiro("W13", "vBC", Obrigatorio, total.vBC, "Base de cálculo do ISSQN");
        xml.Dinheiro("W14", "vISS", Obrigatorio, total.vISS, "Total do ISS");
        xml.Dinheiro("W15", "vPIS", Obrigatorio, total.vPIS, "PIS sobre serviços");
        xml.Dinheiro("W16", "vCOFINS", Obrigatorio, total.vCOFINS, "COFINS sobre serviços");
        xml.Dinheiro("W17", "vPISST", Obrigatorio, total.vPISST, "PIS-ST sobre serviços");
        xml.Dinheiro("W18", "vCOFINSST", Obrigatorio, total.vCOFINSST, "COFINS-ST sobre serviços");
    });
}

void DescreverTotal(const LeiauteSAT& xml, TTotal& total)
{
    // The totals up to W18 are the device's. Of this group a request carries the adjustment to the
    // subtotal and the approximate taxes.
    DescreverICMSTot(xml.DoAparelho(), total.ICMSTot);
    xml.DoAparelho().Dinheiro("W11", "vCFe", Obrigatorio, total.vCFe, "Total do CF-e");
    DescreverISSQNtot(xml.DoAparelho(), total.ISSQNtot);

    TDescAcrEntr& ajuste = total.DescAcrEntr;
    // Each of the two is optional inside the group, so a discount alone does not bring in a
    // surcharge.
    xml.Se(Algum({ajuste.vDescSubtot, ajuste.vAcresSubtot})).Grupo("DescAcrEntr", "W19", [&] {
        xml.Dinheiro("W20", "vDescSubtot", Opcional, ajuste.vDescSubtot, "Desconto sobre o subtotal");
        xml.Dinheiro("W21", "vAcresSubtot", Opcional, ajuste.vAcresSubtot, "Acréscimo sobre o subtotal");
    });
    xml.Dinheiro("W22", "vCFeLei12741", Obrigatorio, total.vCFeLei12741, "Valor aproximado dos tributos");
}

void DescreverPagamento(const LeiauteSAT& xml, TPagto& pagamento)
{
    // Describes one payment; Acumula calls it for each MP element, and vMP is its one mandatory
    // field.
    const auto meio = [&](TMP& mp) {
        xml.Campo(tcStr, "WA03", "cMP", 2, 2, Opcional, mp.cMP, "Meio de pagamento");
        xml.Dinheiro("WA04", "vMP", Obrigatorio, mp.vMP, "Valor pago");
        xml.Campo(tcInt, "WA05", "cAdmC", 3, 3, Opcional, mp.cAdmC, "Credenciadora do cartão");
    };
    // The limit is put on what Acumula returns, and so is judged once the payments have been gone
    // through. The change below it comes from the device.
    xml.Acumula("MP", "WA02", pagamento.MP, meio).NoMaximo(10, "Grupo de informações sobre Pagamento do CFe");
    xml.DoAparelho().Dinheiro("WA06", "vTroco", Obrigatorio, pagamento.vTroco, "Troco");
}

void DescreverInfAdic(const LeiauteSAT& xml, TInfAdic& adicionais, double versao)
{
    // Either the free text or a note to the tax authority opens the group.
    xml.Se(Algum({adicionais.infCpl}) || !adicionais.obsFisco.empty()).Grupo("infAdic", "Z01", [&] {
        {
            // Runs of blanks line up the columns of the printed message.
            std::optional<QScopedValueRollback<bool>> comEspacos;
            // The rollback is made only when writing, since the option belongs to the generator.
            // The inner block ends it right after infCpl, so the notes below are written with the
            // caller's setting again.
            if (xml.Escrevendo())
                comEspacos.emplace(xml.Gerador().Opcoes.RetirarEspacos, false);
            xml.Campo(tcStr, "Z02", "infCpl", 1, 5000, Opcional, adicionais.infCpl, "Informações complementares");
        }
        DescreverObsFisco(xml.DoAparelho(), adicionais.obsFisco, versao);
    });
}

} // namespace

// The nested calls set the order of the elements in the XML, so moving one changes the document.
void DescreverCFe(const LeiauteSAT& xml, TCFe& cfe)
{
    xml.Grupo("infCFe", {}, [&] {
        // The attributes come first because a later step needs them: when reading, versaoDadosEnt
        // has to be known before DescreverInfAdic picks the IDs of the notes. Attributes have a
        // writer and a reader of their own, while the elements below share one description.
        if (xml.Lendo())
            LerAtributos(xml, cfe.infCFe);
        else
            EscreverAtributos(xml, cfe.infCFe);
        xml.Grupo("ide", "B01", [&] { DescreverIde(xml, cfe.ide); });
        xml.Grupo("emit", "C01", [&] { DescreverEmit(xml, cfe.Emit); });
        xml.Grupo("dest", "E01", [&] { DescreverDest(xml, cfe.Dest); });
        DescreverEntrega(xml, cfe.Entrega);
        DescreverItens(xml, cfe);
        xml.Grupo("total", "W01", [&] { DescreverTotal(xml, cfe.Total); });
        xml.Grupo("pgto", "WA01", [&] { DescreverPagamento(xml, cfe.Pagto); });
        DescreverInfAdic(xml, cfe.InfAdic, cfe.infCFe.versaoDadosEnt);
    });
}

} // namespace velvora::sat
