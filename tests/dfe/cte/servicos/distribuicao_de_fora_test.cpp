// A distributed CT-e event changed by hand inside the gzip of its docZip: its author's fields and its detail are read
// by the reader alone, as an installation without the published schemas reads them, and each value out of its
// type is refused at its element.
#include "sefaz.h"

#include "dfe/cte/mensagens/distribuicao.h"
#include "dfe/hostis_respostas.h"

#include <QRegularExpression>

namespace velvora::cte {
namespace {

using namespace test;
using hostis::Trocar;

constexpr const char* kChave = "35240311222333000181570010000001231123456785";

/// What the reader took of the one event of the answer, or its refusal.
QString Lido(const QByteArray& evento)
{
    TRetDistDFeInt retorno;
    try {
        retorno.LerXml(RetornoCTe("retDistDFeInt", 138,
                                  "<dhResp>2024-03-15T10:31:00</dhResp><ultNSU>000000000000001</ultNSU>"
                                  "<maxNSU>000000000000001</maxNSU><loteDistDFeInt>" +
                                      DocZip("000000000000001", "procEventoCTe_v3.00.xsd", evento) +
                                      "</loteDistDFeInt>"));
    } catch (const Erro& erro) {
        return "recusa: " + erro.Mensagem();
    }
    if (retorno.docZip.size() != 1)
        return QString("%1 documentos").arg(retorno.docZip.size());
    const TprocEvento& lido = retorno.docZip[0].procEvento;
    return QString("%1|%2|%3").arg(lido.chCTe, lido.detEvento.nProt, lido.detEvento.xJust);
}

TEST(DistribuicaoDeForaCTe, ARegisteredEventIsHeldToItsLayoutAndItsDetailToItsTypesByTheReaderAlone)
{
    const QByteArray evento = ProcEventoCTe(kChave);
    const QString certo = QString(kChave) + "|135240000000001|Frete lancado em duplicidade";
    const QByteArray xJust = "<xJust>Frete lancado em duplicidade</xJust>";
    const struct {
        const char* caso;
        QByteArray evento;
        QString lido; ///< or "<element>" of the refusal
    } casos[] = {
        {"a cancellation", evento, certo},
        {"its justification of referenced blanks",
         Trocar(evento, xJust, "<xJust>" + QByteArray("&#32;").repeated(16) + "</xJust>"), "<xJust>"},
        {"its justification of 15 letters", Trocar(evento, xJust, "<xJust>Frete lancado d</xJust>"),
         QString(kChave) + "|135240000000001|Frete lancado d"},
        {"its justification of 14 letters", Trocar(evento, xJust, "<xJust>Frete lancadoX</xJust>"), "<xJust>"},
        {"its protocol with a sign",
         Trocar(evento, "<nProt>135240000000001</nProt><xJust>", "<nProt>-35240000000001</nProt><xJust>"), "<nProt>"},
        {"its sequence with a sign",
         Trocar(evento, "<nSeqEvento>1</nSeqEvento><detEvento", "<nSeqEvento>-1</nSeqEvento><detEvento"),
         "<nSeqEvento>"},
        {"its moment at +13:00", Trocar(evento, "10:00:00-03:00</dhEvento>", "10:00:00+13:00</dhEvento>"),
         "<dhEvento>"},
        {"its author's CNPJ of 13 digits",
         Trocar(evento, "<CNPJ>11222333000181</CNPJ><chCTe>", "<CNPJ>1122233300018</CNPJ><chCTe>"), "<CNPJ>"},
        {"its body of another state",
         Trocar(evento, "<cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>", "<cOrgao>99</cOrgao><tpAmb>2</tpAmb><CNPJ>"),
         "<cOrgao>"},
        // The event's Id is of its group's form, as its registration's is of its own.
        {"its Id of two digits", Trocar(evento, "Id=\"ID110111" + QByteArray(kChave) + "01\"", "Id=\"ID42\""),
         "<infEvento>"},
        {"its Id of the registration's form",
         Trocar(evento, "Id=\"ID110111" + QByteArray(kChave) + "01\"", "Id=\"ID135240000000001\""), "<infEvento>"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        const QString lido = Lido(caso.evento);
        if (!caso.lido.startsWith('<')) {
            EXPECT_EQ(lido, caso.lido);
            continue;
        }
        EXPECT_TRUE(lido.startsWith("recusa: ")) << lido.toStdString();
        EXPECT_TRUE(lido.contains(caso.lido)) << lido.toStdString();
        EXPECT_TRUE(lido.contains(QRegularExpression("(?i)linha [0-9]+, coluna [0-9]+"))) << lido.toStdString();
    }
}

} // namespace
} // namespace velvora::cte
