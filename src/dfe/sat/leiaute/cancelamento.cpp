// The cancellation.
#include "dfe/sat/leiaute/leiaute_sat.h"
#include "dfe/versao.h"

namespace velvora::sat {
namespace {

/// From this layout on, a request no longer names the consumer.
constexpr double kLeiaute007 = 0.07;

/// The complete cancellation sets each of its first attributes apart from the next by two blanks.
void AtributoAfastado(TGerador& gerador, QByteArrayView nome, const QString& valor)
{
    gerador.wAtributo(nome, valor);
    // The last '>' closes the tag still being written. The blank goes just before it, and the next
    // attribute's own separator makes it two. This holds only while the group has no child yet, or
    // the last '>' would be the child's.
    gerador.ArquivoFormatoXML.insert(gerador.ArquivoFormatoXML.lastIndexOf('>'), ' ');
}

void DescreverAtributos(const LeiauteSAT& xml, TCFeCanc::TInfCFe& inf)
{
    // Three cases: a read takes the key and the version, a complete document writes them, and a
    // request leaves them out. chCanc is common to all three.
    if (xml.Lendo()) {
        inf.ID = LerChave(xml);
        xml.Atributo("versao", inf.versao);
    } else if (xml.Completo) {
        AtributoAfastado(xml.Gerador(), "versao", FormatarVersao(inf.versao));
        AtributoAfastado(xml.Gerador(), "Id", IdDaChave(inf.ID));
    }
    xml.Atributo("chCanc", inf.chCanc);
}

void DescreverIde(const LeiauteSAT& xml, Identificacao& ide)
{
    // What goes through DoAparelho is the device's to fill in: the numbering and the QR code's
    // signature. The CNPJ, signAC and the till number are the application's.
    DescreverNumeracao(xml.DoAparelho(), ide, Obrigatorio);
    xml.CNPJCPF("B10", "B10", ide.CNPJ);
    xml.Campo(tcStr, "B11", "signAC", 344, 344, Obrigatorio, ide.signAC, "Assinatura do aplicativo comercial");
    xml.DoAparelho().Campo(tcStr, "B12", "assinaturaQRCODE", 441, 441, Obrigatorio, ide.assinaturaQRCODE,
                           "Assinatura do QR Code");
    xml.Campo(tcInt, "B13", "numeroCaixa", 3, 3, Obrigatorio, ide.numeroCaixa, "Número do caixa");
}

void DescreverEmit(const LeiauteSAT& xml, Emitente& emit)
{
    xml.CNPJCPF("C02", "C02", emit.CNPJ);
    xml.Campo(tcStr, "C03", "xNome", 1, 60, Obrigatorio, emit.xNome, "Razão social");
    xml.Campo(tcStr, "C04", "xFant", 1, 60, Opcional, emit.xFant, "Nome fantasia");
    DescreverEndereco(xml, emit.EnderEmit, Obrigatorio);
    xml.Campo(tcStr, "C12", "IE", 12, 12, Obrigatorio, Digitos(emit.IE), "Inscrição estadual");
    xml.Campo(tcStr, "C13", "IM", 1, 15, Opcional, emit.IM, "Inscrição municipal");
}

} // namespace

void DescreverCancelamento(const LeiauteSAT& xml, TCFeCanc& cancelamento)
{
    const LeiauteSAT aparelho = xml.DoAparelho();
    TCFeCanc::TInfCFe& inf = cancelamento.infCFe;
    std::vector<ObsFisco>& observacoes = cancelamento.InfAdic.obsFisco;

    xml.Grupo("infCFe", {}, [&] {
        // First in the group, because the attributes are inserted into its opening tag and because
        // inf.versao, once read, decides about the consumer below.
        DescreverAtributos(xml, inf);
        // The sale's moment, and not the cancellation's own that ide holds.
        const Leiaute daVenda = aparelho.SoFilhos();
        daVenda.Campo(tcDatCFe, "A07", "dEmi", 8, 8, Opcional, inf.dEmi, "Data de emissão do CF-e cancelado");
        daVenda.Campo(tcHorCFe, "A08", "hEmi", 6, 6, Opcional, inf.hEmi, "Hora de emissão do CF-e cancelado");
        xml.Grupo("ide", "B01", [&] { DescreverIde(xml, cancelamento.ide); });
        // The whole issuer is described through aparelho, unlike ide, which mixes the two origins.
        xml.Grupo("emit", "C01", [&] { DescreverEmit(aparelho, cancelamento.Emit); });
        xml.Grupo("dest", "E01", [&] {
            // A request of layout 0.06 names the consumer and one of 0.07 does not; a complete
            // document does at either version.
            xml.Se(xml.Completo || inf.versao < kLeiaute007).CNPJCPF("E02", "E03", cancelamento.Dest.CNPJCPF, Opcional);
        });
        xml.Grupo("total", "W01",
                  [&] { aparelho.Dinheiro("W11", "vCFe", Obrigatorio, cancelamento.Total.vCFe, "Total do CF-e"); });
        // Without observations, no infAdic is written at all.
        xml.Se(!observacoes.empty()).Grupo("infAdic", "Z01", [&] {
            DescreverObsFisco(aparelho, observacoes, inf.versao);
        });
    });
}

} // namespace velvora::sat
