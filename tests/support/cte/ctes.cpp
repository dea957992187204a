/*
 * Builds the example CT-e as models in memory, and processed documents as XML. Identificar fills
 * what the freight and the passenger examples share, and each then adds its parties and its mode.
 * CTeProcessado takes such a model through the writer, the signature and the protocol, in that
 * order, since the protocol needs the key that writing makes. The remaining functions give the
 * pieces that must agree with a key, or whole XML text that bypasses the writer.
 */
#include "support/cte/ctes.h"

#include "dfe/chave.h"
#include "dfe/cte/escritor.h"
#include "dfe/seguranca/assinatura_xml.h"

namespace velvora::test {
namespace {

using namespace cte;

// The issue, the protocol's receipt and the NF-e keys share this day, so changing it changes the
// year and month inside the keys.
const QDate kDia(2024, 3, 15);

// The state is fixed, so `cMun` must be a municipality of SP, whose codes begin with 35. The CEP
// is a number and loses its leading zero: 01310-100 is 1310100.
TEndereco Endereco(const QString& rua, int cMun, const QString& xMun)
{
    return {.xLgr = rua, .nro = "100", .xBairro = "CENTRO", .cMun = cMun, .xMun = xMun, .CEP = 1310100, .UF = "SP"};
}

// Must run before the caller's own fields: CTeOSDeExemplo replaces the CFOP set here. The mode and
// the parties other than the issuer are left to the caller, and the key is not made yet.
void Identificar(TCTe& cte)
{
    TIde& ide = cte.ide;
    cte.infCTe.versao = 3.0;
    ide.cUF = 35;
    ide.cCT = 12345678;
    ide.CFOP = 5353;
    ide.natOp = "PRESTACAO DE SERVICO DE TRANSPORTE";
    ide.serie = 1;
    ide.nCT = 123;
    ide.dhEmi = QDateTime(kDia, QTime(10, 30));
    ide.tpImp = tiRetrato;
    ide.tpEmis = teNormal;
    ide.tpAmb = taHomologacao;
    ide.procEmi = peAplicativoContribuinte;
    ide.verProc = "Velvora 1.0";
    std::tie(ide.cMunEnv, ide.xMunEnv, ide.UFEnv) = std::tuple(3550308, "SAO PAULO", "SP");
    std::tie(ide.cMunIni, ide.xMunIni, ide.UFIni) = std::tuple(3550308, "SAO PAULO", "SP");
    std::tie(ide.cMunFim, ide.xMunFim, ide.UFFim) = std::tuple(3509502, "CAMPINAS", "SP");
    ide.retira = rtNao;
    ide.indIEToma = inContribuinte;
    ide.toma03.Toma = tmRemetente;

    // The accent, the quotes, the "&" and the angle brackets make the examples depend on the
    // writer's encoding and escaping.
    cte.Compl.xObs = "Carga frágil & empilhável até 3 <caixas>";
    cte.Compl.ObsCont = {{"Pedido \"A\" & B", "4521"}};

    cte.emit = {.CNPJ = kCnpjDaTransportadora,
                .IE = "111.222.333.444",
                .xNome = "TRANSPORTES EXEMPLO LTDA",
                .xFant = "EXEMPLO",
                .enderEmit = Endereco("RUA DAS FLORES", 3550308, "SAO PAULO")};
    cte.emit.enderEmit.fone = "(11) 3333-4444";

    // The amounts hang together: the components 120 + 30 make the total of 150, and 12% of that
    // base is the tax of 18. Change one and the others must follow.
    cte.vPrest = {.vTPrest = 150, .vRec = 150, .Comp = {{"FRETE PESO", 120}, {"PEDAGIO", 30}}};
    TICMS& icms = cte.imp.ICMS;
    icms.SituTrib = cst00;
    icms.ICMS00 = {.vBC = 150, .pICMS = 12, .vICMS = 18};
    cte.imp.vTotTrib = Currency(25.5);
}

} // namespace

// `id` is put after the "#" as it is, without escaping, so it must come without a "#" and without
// characters that XML reserves.
QByteArray AssinaturaDaForma(const QString& id)
{
    return R"(<Signature xmlns="http://www.w3.org/2000/09/xmldsig#"><SignedInfo><CanonicalizationMethod )"
           R"(Algorithm="http://www.w3.org/TR/2001/REC-xml-c14n-20010315"/><SignatureMethod )"
           R"(Algorithm="http://www.w3.org/2000/09/xmldsig#rsa-sha1"/><Reference URI="#)" +
           id.toUtf8() +
           R"("><Transforms><Transform Algorithm="http://www.w3.org/2000/09/xmldsig#enveloped-signature"/>)"
           R"(<Transform Algorithm="http://www.w3.org/TR/2001/REC-xml-c14n-20010315"/></Transforms><DigestMethod )"
           R"(Algorithm="http://www.w3.org/2000/09/xmldsig#sha1"/><DigestValue>AAECAwQFBgcICQoLDA0ODxAREhM=)"
           R"(</DigestValue></Reference></SignedInfo><SignatureValue>c2lnbmF0dXJl</SignatureValue><KeyInfo>)"
           R"(<X509Data><X509Certificate>Y2VydGlmaWNhZG8=</X509Certificate></X509Data></KeyInfo></Signature>)";
}

QByteArray CTeProcessado(TCTe& cte, const dfe::Certificado& certificado, const QString& chaveDoProtocolo)
{
    TCTeW escritor(cte);
    // The example's times have no offset of their own. A fixed one writes the issue as 10:30 at
    // -03:00 whatever the time zone of the machine that runs the tests.
    escritor.Gerador.Opcoes.TimeZoneConf = {dfe::tzManual, "-03:00"};
    escritor.GerarXml();
    // The key can be read only after GerarXml has made it. A different `chaveDoProtocolo` gives a
    // protocol that belongs to another CT-e.
    TProcCTe protocolo = ProtocoloDeExemplo(chaveDoProtocolo.isEmpty() ? cte.infCTe.Chave() : chaveDoProtocolo);
    protocolo.XML_CTe = dfe::AssinarXml(escritor.Gerador.ArquivoFormatoXML, {"CTe", "infCte"}, certificado);
    // The protocol's element takes the CT-e's own version, so that the two parts agree. If the
    // join fails, the result is an empty array.
    protocolo.XML_prot = protocolo.Protocolo(cte.infCTe.VersaoStr());
    return protocolo.GerarXML().value_or(QByteArray());
}

// Only the number varies, so equal numbers give equal keys. Number 1 begins
// 3524039988877700010055001000000001: state, year and month, CNPJ, model, series and number. The
// CNPJ is that of the sender in CTeDeExemplo.
QString ChaveDeNFe(int numero)
{
    return dfe::GerarChave({.cUF = 35,
                            .Emissao = kDia,
                            .CNPJCPF = "99888777000100",
                            .Modelo = 55,
                            .Serie = 1,
                            .Numero = numero,
                            .Codigo = 87654321});
}

// Status 100 is the authorisation of use. The digest is a constant, not one worked out from the
// CT-e of `chave`.
TProcCTe ProtocoloDeExemplo(const QString& chave)
{
    return {.tpAmb = taHomologacao,
            .verAplic = "SP-CTe-2024",
            .chCTe = chave,
            .dhRecbto = QDateTime(kDia, QTime(10, 31, 5)),
            .nProt = "135240000012345",
            .digVal = "ZGlnZXN0IGRlIGV4ZW1wbG8gMTIzNDU2Nzg=",
            .cStat = 100,
            .xMotivo = "Autorizado o uso do CT-e"};
}

TCTe CTeDeExemplo(TcteModal modal)
{
    TCTe cte;
    Identificar(cte);
    cte.ide.modal = modal;

    // The sender and the recipient live in the municipalities where Identificar starts and ends
    // the carriage. The sender is a company with a CNPJ, the recipient a person with a CPF and no
    // state registration.
    cte.rem = {.CNPJCPF = "99.888.777/0001-00",
               .IE = "ISENTO",
               .xNome = "INDUSTRIA REMETENTE SA",
               .fone = "1144445555",
               .ender = Endereco("AV INDUSTRIAL", 3550308, "SAO PAULO")};
    cte.dest = {.CNPJCPF = "123.456.789-09",
                .xNome = "JOSE DESTINATARIO",
                .ender = Endereco("RUA DO COMERCIO", 3509502, "CAMPINAS")};

    TInfCTeNorm& normal = cte.infCTeNorm;
    normal.infCarga = {.vCarga = 5000, .proPred = "ELETRONICOS", .infQ = {{uKG, "PESO BRUTO", Currency(120.5)}}};
    // One empty NF-e is made first, so that index 0 exists when its key is set.
    normal.infDoc.infNFe = {{}};
    normal.infDoc.infNFe[0].chave = ChaveDeNFe();

    // Fills the one group that `ide.modal` names, as the code and the mode's element must match.
    // With no default case, a value outside these six would leave the CT-e without a mode's data.
    switch (modal) {
    case mdRodoviario:
        normal.rodo.RNTRC = "12.345.678";
        normal.rodo.occ = {
            {.nOcc = 55, .dEmi = kDia, .emiOcc = {.CNPJ = "99888777000100", .IE = "111222333444", .UF = "SP"}}};
        break;
    case mdAereo:
        normal.aereo = {.nMinu = 123,
                        .dPrevAereo = kDia.addDays(2),
                        .tarifa = {.CL = "G", .cTar = "0001", .vTar = 150},
                        .natCarga = {.xDime = "1X2X3", .cinfManu = {1, 3}}};
        normal.aereo.peri = {{.nONU = "1203", .qTotEmb = "4 TAMBORES", .infTotAP = {Currency(80.25), upLitros}}};
        break;
    case mdAquaviario:
        normal.aquav = {.vPrest = 150, .vAFRMM = 15, .xNavio = "NAVIO EXEMPLO", .direc = drNorte, .irin = "PS1234"};
        normal.aquav.detCont = {{.nCont = "ABCU1234567", .Lacre = {{"L1"}, {"L2"}}},
                                {.nCont = "XYZU7654321", .Lacre = {{"L3"}}}};
        // The first container points to the NF-e that the CT-e itself carries: both calls take the
        // default number, so the keys are equal. The second container has no document.
        normal.aquav.detCont[0].infDoc.infNFe = {{ChaveDeNFe(), 1}};
        break;
    case mdFerroviario:
        // Mutual traffic is what calls for the `trafMut` group and for the other railway in
        // `ferroEnv`.
        normal.ferrov = {
            .tpTraf = ttMutuo, .trafMut = {.respFat = tmOrigem, .ferrEmi = tmDestino}, .fluxo = "F1234", .vFrete = 150};
        normal.ferrov.ferroEnv = {{.CNPJ = "99888777000100",
                                   .IE = "111222333444",
                                   .xNome = "FERROVIA PARCEIRA SA",
                                   .enderFerro = Endereco("RUA DOS TRILHOS", 3509502, "CAMPINAS")}};
        normal.ferrov.detVag = {{.nVag = 1234, .cap = 60, .tpVag = "GDT", .pesoR = 50, .pesoBC = 50}};
        break;
    case mdDutoviario: normal.duto = {.vTar = 1.5, .dIni = kDia, .dFim = kDia.addDays(1)}; break;
    case mdMultimodal: normal.multimodal = {.COTM = "COTM123", .indNegociavel = inNegociavel}; break;
    }
    return cte;
}

TCTe CTeOSDeExemplo()
{
    TCTe cte;
    Identificar(cte);
    TIde& ide = cte.ide;
    // The model is part of the key, so it must be set before the CT-e is written.
    ide.modelo = kModeloCTeOS;
    ide.CFOP = 5357;
    ide.tpServ = tsTranspPessoas;
    ide.modal = mdRodoviario;
    // The address is spelled out because Endereco fixes the number and the district. A single
    // customer stands here in place of the sender and recipient of a freight.
    cte.toma = {.CNPJCPF = "99888777000100",
                .indIEToma = inContribuinte,
                .IE = "111222333444",
                .xNome = "EMPRESA CONTRATANTE SA",
                .ender = {.xLgr = "AV PAULISTA",
                          .nro = "1000",
                          .xBairro = "BELA VISTA",
                          .cMun = 3550308,
                          .xMun = "SAO PAULO",
                          .CEP = 1310100,
                          .UF = "SP"}};
    cte.infCTeNorm.infServico = {.xDescServ = "FRETAMENTO DE ONIBUS", .qCarga = 40};
    cte.infCTeNorm.seg = {{.respSeg = rsEmitenteCTe, .xSeg = "SEGURADORA EXEMPLO", .nApol = "123"}};
    // The passenger service has a road group of its own, `rodoOS`; `rodo` stays empty here.
    TRodoOS& rodo = cte.infCTeNorm.rodoOS;
    rodo.TAF = "123456789012";
    rodo.veic = {.placa = "ABC1D23", .RENAVAM = "123456789", .UF = "SP"};
    rodo.veic.prop = {.CNPJCPF = "12345678909",
                      .NroRegEstadual = "1234567890123456789012345",
                      .xNome = "DONO DO ONIBUS",
                      .IE = "111222333444",
                      .UF = "SP",
                      .tpProp = tpOutros};
    return cte;
}

// Expects all 44 digits. A shorter key does not fail: the cuts past its end come out empty, or as
// 0 for the series and the number. The issuer's CNPJ, at 6 to 19, is left out because it belongs
// to the issuer's group.
QByteArray IdeDaChave(const QByteArray& chave)
{
    const auto campo = [&](const char* tag, qsizetype inicio, qsizetype tamanho) {
        return QByteArray("<") + tag + '>' + chave.mid(inicio, tamanho) + "</" + tag + '>';
    };
    // The series and the number are written without the zeros that fill them in the key.
    const auto numero = [&](const char* tag, qsizetype inicio, qsizetype tamanho) {
        return QByteArray("<") + tag + '>' + QByteArray::number(chave.mid(inicio, tamanho).toLongLong()) + "</" + tag +
               '>';
    };
    // Positions count from 0. kChaveDoCTe400 gives state 35, code 12345678, model 57, series 1,
    // number 123, issue on 2024-03-10, kind of issue 1 and check digit 5.
    return "<ide>" + campo("cUF", 0, 2) + campo("cCT", 35, 8) + campo("mod", 20, 2) + numero("serie", 22, 3) +
           numero("nCT", 25, 9) + "<dhEmi>20" + chave.mid(2, 2) + '-' + chave.mid(4, 2) + "-10T08:00:00-03:00</dhEmi>" +
           campo("tpEmis", 34, 1) + campo("cDV", 43, 1) + "</ide>";
}

// The version goes into the process, the CT-e and the protocol, and the key into the Id and the
// protocol. The fields of `ide` are written out, so another key would need them changed as well:
// number 123, code 12345678 and check digit 5 all come from it. The text declares UTF-8, so this
// source must be saved in that encoding for the accents to hold.
QByteArray CTeEscritoAMao(const QByteArray& versao)
{
    // The remark's text decodes to the characters of an xNome element, but is no element: a reader
    // that searches decoded text for tags would take it for a name. Its attribute has single
    // quotes and extra spaces, which XML allows. The tax is 12% of 1234.56, or 148.1472, rounded
    // to 148.15.
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<cteProc versao=")" +
           versao +
           R"(" xmlns="http://www.portalfiscal.inf.br/cte"><CTe xmlns="http://www.portalfiscal.inf.br/cte">
  <infCte versao=")" +
           versao + R"(" Id="CTe)" + QByteArray(kChaveDoCTe400) + R"(">
    <ide><cUF>35</cUF><cCT>12345678</cCT><CFOP>5353</CFOP><natOp>PRESTAÇÃO DE SERVIÇO</natOp><mod>57</mod>
      <serie>1</serie><nCT>123</nCT><dhEmi>2024-03-15T10:30:00-03:00</dhEmi><tpImp>1</tpImp><tpEmis>1</tpEmis>
      <cDV>5</cDV><tpAmb>2</tpAmb><tpCTe>0</tpCTe><procEmi>0</procEmi><verProc>TMS 9</verProc>
      <cMunEnv>3550308</cMunEnv><xMunEnv>SAO PAULO</xMunEnv><UFEnv>SP</UFEnv><modal>01</modal><tpServ>0</tpServ>
      <cMunIni>3550308</cMunIni><xMunIni>SAO PAULO</xMunIni><UFIni>SP</UFIni><cMunFim>3509502</cMunFim>
      <xMunFim>CAMPINAS</xMunFim><UFFim>SP</UFFim><retira>1</retira><indIEToma>1</indIEToma>
      <toma3><toma>0</toma></toma3></ide>
    <compl><ObsCont  xCampo = 'Pedido &amp;lt;A&amp;gt;'><xTexto>&lt;xNome&gt;Outro&lt;/xNome&gt;</xTexto></ObsCont></compl>
    <emit><CNPJ>11222333000181</CNPJ><IE>111222333444</IE><xNome>TRANSPORTES IRMÃOS &amp; CIA</xNome>
      <enderEmit><xLgr>RUA A</xLgr><nro>100</nro><xBairro>CENTRO</xBairro><cMun>3550308</cMun>
      <xMun>SAO PAULO</xMun><UF>SP</UF></enderEmit><CRT>3</CRT></emit>
    <rem><CNPJ>44555666000181</CNPJ><xNome>INDUSTRIA REMETENTE SA</xNome></rem>
    <vPrest><vTPrest>1234.56</vTPrest><vRec>1234.56</vRec></vPrest>
    <imp><ICMS><ICMS00><CST>00</CST><vBC>1234.56</vBC><pICMS>12.00</pICMS><vICMS>148.15</vICMS></ICMS00></ICMS></imp>
  </infCte></CTe>
<protCTe versao=")" +
           versao + R"("><infProt><tpAmb>2</tpAmb><verAplic>SP-CTe</verAplic><chCTe>)" + kChaveDoCTe400 +
           R"(</chCTe><dhRecbto>2024-03-15T10:31:05-03:00</dhRecbto><nProt>135240000012345</nProt>
  <digVal>ZGlnZXN0</digVal><cStat>100</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo></infProt></protCTe></cteProc>)";
}

} // namespace velvora::test
