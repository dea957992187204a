#include "dfe/cte/leitor.h"

#include "dfe/cte/escritor.h"
#include "dfe/erro.h"
#include "dfe/seguranca/assinatura_xml.h"
#include "support/cte/ctes.h"
#include "support/dfe/juizes.h"
#include "support/fixtures.h"
#include "support/net/certificados_de_teste.h"

namespace velvora::cte {
namespace {

using namespace test;

QByteArray Escrever(TCTe cte)
{
    TCTeW escritor(cte);
    escritor.Gerador.Opcoes.TimeZoneConf = {tzManual, "-03:00"};
    escritor.GerarXml();
    return escritor.Gerador.ArquivoFormatoXML;
}

TCTe Ler(const QByteArray& xml)
{
    TCTe cte;
    TCTeR leitor(cte);
    leitor.Leitor.DefinirArquivo(xml);
    EXPECT_TRUE(leitor.LerXml());
    return cte;
}

const QByteArray kChave = "35240311222333000181570010000001231123456780";

/// A CT-e as a carrier's system writes it today, by hand: layout 4.00, with fields and groups that the model lacks.
QByteArray CTe400(const QByteArray& versao = "4.00")
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<cteProc versao=")" +
           versao +
           R"(" xmlns="http://www.portalfiscal.inf.br/cte"><CTe xmlns="http://www.portalfiscal.inf.br/cte">
  <infCte versao=")" +
           versao + R"(" Id="CTe)" + kChave + R"(">
    <ide><cUF>35</cUF><cCT>12345678</cCT><CFOP>5353</CFOP><natOp>PRESTAÇÃO DE SERVIÇO</natOp><mod>57</mod>
      <serie>1</serie><nCT>123</nCT><dhEmi>2024-03-15T10:30:00-03:00</dhEmi><tpImp>1</tpImp><tpEmis>1</tpEmis>
      <cDV>0</cDV><tpAmb>2</tpAmb><tpCTe>0</tpCTe><procEmi>0</procEmi><verProc>TMS 9</verProc>
      <cMunEnv>3550308</cMunEnv><xMunEnv>SAO PAULO</xMunEnv><UFEnv>SP</UFEnv><modal>01</modal><tpServ>0</tpServ>
      <cMunIni>3550308</cMunIni><xMunIni>SAO PAULO</xMunIni><UFIni>SP</UFIni><cMunFim>3509502</cMunFim>
      <xMunFim>CAMPINAS</xMunFim><UFFim>SP</UFFim><retira>1</retira><indIEToma>1</indIEToma>
      <toma3><toma>0</toma></toma3><novoCampo>ignorado</novoCampo></ide>
    <compl><ObsCont  xCampo = 'Pedido &amp;lt;A&amp;gt;'><xTexto>&lt;xNome&gt;Outro&lt;/xNome&gt;</xTexto></ObsCont></compl>
    <emit><CNPJ>11222333000181</CNPJ><IE>111222333444</IE><xNome>TRANSPORTES IRMÃOS &amp; CIA</xNome>
      <enderEmit><xLgr>RUA A</xLgr><nro>100</nro><xBairro>CENTRO</xBairro><cMun>3550308</cMun>
      <xMun>SAO PAULO</xMun><UF>SP</UF></enderEmit><CRT>3</CRT></emit>
    <rem><CNPJ>44555666000199</CNPJ><xNome>INDUSTRIA REMETENTE SA</xNome></rem>
    <vPrest><vTPrest>1234.56</vTPrest><vRec>1234.56</vRec></vPrest>
    <imp><ICMS><ICMS00><CST>00</CST><vBC>1234.56</vBC><pICMS>12.00</pICMS><vICMS>148.15</vICMS></ICMS00></ICMS></imp>
  </infCte></CTe>
<protCTe versao=")" +
           versao + R"("><infProt><tpAmb>2</tpAmb><verAplic>SP-CTe</verAplic><chCTe>)" + kChave +
           R"(</chCTe><dhRecbto>2024-03-15T10:31:05-03:00</dhRecbto><nProt>135240000012345</nProt>
  <digVal>ZGlnZXN0</digVal><cStat>100</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo></infProt></protCTe></cteProc>)";
}

/// The description that writes a document reads it back, signature included, so that it is written the same.
TEST(LeitorDoCTe, WritingReadingAndWritingAgainGivesTheSameBytes)
{
    const dfe::Certificado certificado =
        dfe::Certificado::Abrir(AutoridadeDeTeste::Padrao().EmitirPfx(), PedidoDeCertificado().Senha);
    std::vector<TCTe> documentos;
    for (TcteModal modal : {mdRodoviario, mdAereo, mdAquaviario, mdFerroviario, mdDutoviario, mdMultimodal})
        documentos.push_back(CTeDeExemplo(modal));
    documentos.push_back(CTeOSDeExemplo());
    for (const TCTe& cte : documentos) {
        const QByteArray xml = Escrever(cte);
        SCOPED_TRACE(xml.toStdString());
        EXPECT_EQ(Escrever(Ler(xml)), xml);

        const QByteArray assinado = dfe::AssinarXml(xml, {cte.EhCTeOS() ? "CTeOS" : "CTe", "infCte"}, certificado);
        EXPECT_EQ(Escrever(Ler(assinado)), assinado);
    }
}

TEST(LeitorDoCTe, ALayout400CTeIsReadWithItsProtocolDecodedOnceAndOffsetsIgnored)
{
    const TCTe cte = Ler(CTe400());
    EXPECT_EQ(cte.infCTe.versao, 4.0);
    EXPECT_EQ(cte.infCTe.Chave(), kChave);
    EXPECT_EQ(cte.ide.natOp, "PRESTAÇÃO DE SERVIÇO");
    EXPECT_EQ(cte.ide.nCT, 123);
    EXPECT_EQ(cte.ide.dhEmi.toString("yyyy-MM-dd HH:mm:ss"), "2024-03-15 10:30:00");
    EXPECT_EQ(cte.emit.xNome, "TRANSPORTES IRMÃOS & CIA");
    EXPECT_EQ(cte.emit.enderEmit.cMun, 3550308);
    EXPECT_EQ(cte.rem.CNPJCPF, "44555666000199");
    EXPECT_EQ(cte.vPrest.vTPrest, Currency(1234.56));
    EXPECT_EQ(cte.procCTe.cStat, 100);
    EXPECT_EQ(cte.procCTe.nProt, "135240000012345");
    EXPECT_EQ(cte.procCTe.chCTe, kChave);

    // A remark's attribute comes from its own element, whatever its spacing and quotes, and escaped text stays text.
    ASSERT_EQ(cte.Compl.ObsCont.size(), 1U);
    EXPECT_EQ(cte.Compl.ObsCont[0].xCampo, "Pedido &lt;A&gt;");
    EXPECT_EQ(cte.Compl.ObsCont[0].xTexto, "<xNome>Outro</xNome>");
    EXPECT_EQ(cte.ide.indGlobalizado, tiNao);
    EXPECT_EQ(cte.infCTeNorm.infCteSub.indAlteraToma, tiNao);
}

TEST(LeitorDoCTe, TheKeyOfA300ComplementStandsInChCTe)
{
    TCTe complemento = CTeDeExemplo();
    complemento.ide.tpCTe = tcComplemento;
    complemento.infCteComp.chave = ChaveDeNFe(9);
    const QByteArray xml = Escrever(complemento);
    ASSERT_THAT(xml, Contem("<chCTe>" + ChaveDeNFe(9).toUtf8() + "</chCTe>"));
    EXPECT_EQ(Ler(xml).infCteComp.chave, ChaveDeNFe(9));
}

TEST(LeitorDoCTe, BadTextIsRefusedSayingWhy)
{
    const QByteArray bom = CTe400();
    QByteArray latin1 = bom;
    latin1.replace("IRMÃOS", "IRM\xC3O");
    QByteArray semIde = bom;
    semIde.remove(semIde.indexOf("<ide>"), semIde.indexOf("</ide>") + 6 - semIde.indexOf("<ide>"));
    QByteArray grande = bom;
    grande.replace("<nCT>123</nCT>", "<nCT>123456789012345678901234567890</nCT>");
    const QByteArray declaracao = R"(<?xml version="1.0" encoding="UTF-8"?>)";
    const QByteArray bomba = declaracao +
                             R"(<!DOCTYPE CTe [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">)"
                             R"(<!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;">]>)" +
                             QByteArray(bom).remove(0, bom.indexOf("<cteProc")).replace("RUA A", "&c;");
    const QByteArray externa = declaracao + R"(<!DOCTYPE CTe [<!ENTITY x SYSTEM "file:///etc/passwd">]>)" +
                               QByteArray(bom).remove(0, bom.indexOf("<cteProc")).replace("RUA A", "&x;");
    QByteArray semId = bom;
    semId.replace("Id=\"CTe" + kChave + '"', "Id=\"CTe\"");
    QByteArray semVersao = bom;
    semVersao.replace(R"(<infCte versao="4.00")", "<infCte");

    const struct {
        const char* caso;
        QByteArray xml;
        const char* mensagem;
    } casos[] = {
        {"cut", bom.first(bom.indexOf("<vPrest>")), "XML inválido"},
        {"Latin-1 under UTF-8", latin1, "XML inválido"},
        {"no ide", semIde, "grupo obrigatório ide"},
        {"entity bomb", bomba, "DOCTYPE"},
        {"external entity", externa, "DOCTYPE"},
        {"30-digit number", grande, "grande demais"},
        {"no Id", semId, "Não encontrei o atributo: Id"},
        {"no version", semVersao, "Não encontrei o atributo: versao"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        TCTe cte;
        TCTeR leitor(cte);
        leitor.Leitor.DefinirArquivo(caso.xml);
        try {
            leitor.LerXml();
            ADD_FAILURE() << "read";
        } catch (const dfe::EVEVaDFeErro& erro) {
            EXPECT_THAT(erro.what(), testing::HasSubstr(caso.mensagem));
        }
    }
}

} // namespace
} // namespace velvora::cte
