// A supplier's note of the groups that few notes carry, written here from the published layout, and the values in
// them that the note's reader knows but does not yet hold to their types.
#pragma once

#include "support/mutacoes/mutacoes.h"

namespace velvora::test {

/// The groups that few notes carry, each where the note's layout (4.00 or 3.10) puts it, written into a note of two
/// items: a
/// referenced note; authorised readers; in the first item the valuation codes, the CEST with its scale and maker,
/// the benefit and the TIPI's exception, an import's declaration with its addition, an export, the order, the FCI, a
/// batch and a vehicle, the ICMS shared between states with its ST, the IPI, the ICMS of the state of destination and
/// the IPI given back; in the second, a medicine and the ICMS charged before; a third of a weapon, with the ICMS
/// charged before and its effective base, and the import tax; a fourth of fuel with its CIDE and its pump's readings;
/// withheld taxes; a card's payment; the taxpayer's and the tax authority's notes with the process; the export's place,
/// the purchase and the sugar cane. Layout 3.10 has no scale, maker, benefit, batch, effective base nor card, and
/// writes a medicine's batch in its own group and fuel without the ANP's description and shares.
inline QByteArray ComOsGruposRaros(const QByteArray& nfe)
{
    const bool de310 = nfe.contains("versao=\"3.10\"");
    const auto conforme = [&](const QByteArray& de400, const QByteArray& de310Apenas) {
        return de310 ? de310Apenas : de400;
    };
    const QByteArray chave = nfe.mid(nfe.indexOf("Id=\"NFe") + 7, 44);
    const qsizetype inicio = nfe.indexOf("<det nItem=\"2\">"), fim = nfe.indexOf("</det>", inicio) + 6;
    const QByteArray segundo = nfe.mid(inicio, fim - inicio);
    const QByteArray icms00 = "<ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>10.00</vBC><pICMS>18.0000"
                              "</pICMS><vICMS>1.80</vICMS></ICMS00></ICMS>";
    const auto outro = [&](const char* numero, const QByteArray& produto, const QByteArray& icms) {
        return Trocando(segundo, {{"nItem=\"2\"", QByteArray("nItem=\"") + numero + "\""},
                                  {"<indTot>1</indTot>", "<indTot>1</indTot>" + produto},
                                  {icms00, icms}});
    };
    const QByteArray arma =
        outro("3",
              "<arma><tpArma>0</tpArma><nSerie>SER123</nSerie><nCano>CANO9</nCano><descr>Pistola de calibre "
              "permitido</descr></arma>",
              conforme("<ICMS><ICMS60><orig>1</orig><CST>60</CST><vBCSTRet>10.00</vBCSTRet><pST>18.0000</pST>"
                       "<vICMSSTRet>1.80</vICMSSTRet><vBCFCPSTRet>10.00</vBCFCPSTRet><pFCPSTRet>2.0000</pFCPSTRet>"
                       "<vFCPSTRet>0.20</vFCPSTRet><pRedBCEfet>10.0000</pRedBCEfet><vBCEfet>9.00</vBCEfet><pICMSEfet>"
                       "18.0000</pICMSEfet><vICMSEfet>1.62</vICMSEfet></ICMS60></ICMS>",
                       "<ICMS><ICMS60><orig>1</orig><CST>60</CST><vBCSTRet>10.00</vBCSTRet><vICMSSTRet>1.80"
                       "</vICMSSTRet></ICMS60></ICMS>") +
                  "<II><vBC>10.00</vBC><vDespAdu>1.00</vDespAdu><vII>0.60</vII><vIOF>0.10</vIOF></II>");
    const QByteArray combustivel =
        outro("4",
              "<comb><cProdANP>320102001</cProdANP>" +
                  conforme("<descANP>GASOLINA C COMUM</descANP><pGLP>10.5000</pGLP><pGNn>20.0000</pGNn><pGNi>"
                           "30.0000</pGNi><vPart>1.50</vPart>",
                           "<pMixGN>10.5000</pMixGN>") +
                  "<CODIF>123456789</CODIF><qTemp>1.5000</qTemp>"
                  "<UFCons>SP</UFCons><CIDE><qBCProd>2.0000</qBCProd><vAliqProd>0.1000</vAliqProd><vCIDE>0.20</vCIDE>"
                  "</CIDE><encerrante><nBico>1</nBico><nBomba>2</nBomba><nTanque>3</nTanque><vEncIni>1000.000</vEncIni>"
                  "<vEncFin>1002.000</vEncFin></encerrante></comb>",
              icms00);
    const qsizetype fimDoPrimeiro = nfe.indexOf("</det>") + 6;
    const QByteArray primeiro = Trocando(
        nfe.first(fimDoPrimeiro),
        {{"<verProc>Velvora</verProc>", "<verProc>Velvora</verProc><NFref><refNFe>" + chave + "</refNFe></NFref>"},
         {"</dest>", "</dest><autXML><CPF>11144477735</CPF></autXML>"},
         {"<NCM>21069010</NCM><CFOP>5102</CFOP><uCom>UN</uCom><qCom>2.0000</qCom>",
          "<NCM>21069010</NCM><NVE>AA0001</NVE><CEST>0100100</CEST>" +
              conforme("<indEscala>N</indEscala><CNPJFab>11444777000161</CNPJFab><cBenef>SP123456</cBenef>", {}) +
              "<EXTIPI>01</EXTIPI><CFOP>5102</CFOP><uCom>UN</uCom><qCom>2.0000</qCom>"},
         {"<indTot>1</indTot></prod><imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>10.00"
          "</vBC><pICMS>18.0000</pICMS><vICMS>1.80</vICMS></ICMS00></ICMS>",
          "<indTot>1</indTot><DI><nDI>2412345678</nDI><dDI>2024-03-01</dDI><xLocDesemb>Santos</xLocDesemb><UFDesemb>"
          "SP</UFDesemb><dDesemb>2024-03-02</dDesemb><tpViaTransp>1</tpViaTransp><vAFRMM>12.34</vAFRMM><tpIntermedio>2"
          "</tpIntermedio><CNPJ>11444777000161</CNPJ><UFTerceiro>RJ</UFTerceiro><cExportador>EXP-1</cExportador><adi>"
          "<nAdicao>1</nAdicao><nSeqAdic>1</nSeqAdic><cFabricante>FAB-1</cFabricante><vDescDI>1.00</vDescDI><nDraw>"
          "20241234567</nDraw></adi></DI><detExport><nDraw>20241234567</nDraw><exportInd><nRE>123456789012</nRE>"
          "<chNFe>" +
              chave +
              "</chNFe><qExport>2.0000</qExport></exportInd></detExport><xPed>PED-1</xPed><nItemPed>1</nItemPed>"
              "<nFCI>12345678-1234-1234-1234-123456789012</nFCI>" +
              conforme("<rastro><nLote>L1</nLote><qLote>2.000</qLote><dFab>2024-01-01</dFab><dVal>2025-01-01</dVal>"
                       "<cAgreg>12345</cAgreg></rastro>",
                       {}) +
              "<veicProd><tpOp>1</tpOp><chassi>"
              "9BWZZZ377VT004251</chassi><cCor>01</cCor><xCor>PRATA</xCor><pot>100</pot><cilin>1600</cilin><pesoL>1100"
              "</pesoL><pesoB>1200</pesoB><nSerie>123456789</nSerie><tpComb>16</tpComb><nMotor>MOTOR123</nMotor><CMT>"
              "1500</CMT><dist>2500</dist><anoMod>2024</anoMod><anoFab>2024</anoFab><tpPint>M</tpPint><tpVeic>6"
              "</tpVeic><espVeic>1</espVeic><VIN>N</VIN><condVeic>1</condVeic><cMod>123456</cMod><cCorDENATRAN>10"
              "</cCorDENATRAN><lota>5</lota><tpRest>0</tpRest></veicProd></prod><imposto><ICMS><ICMSPart><orig>0"
              "</orig><CST>10</CST><modBC>3</modBC><vBC>10.00</vBC><pRedBC>5.0000</pRedBC><pICMS>18.0000</pICMS>"
              "<vICMS>1.80</vICMS><modBCST>4</modBCST><pMVAST>40.0000</pMVAST><pRedBCST>5.0000</pRedBCST><vBCST>14.00"
              "</vBCST><pICMSST>18.0000</pICMSST><vICMSST>0.72</vICMSST><pBCOp>50.0000</pBCOp><UFST>RJ</UFST>"
              "</ICMSPart></ICMS><IPI><CNPJProd>11444777000161</CNPJProd><cSelo>SELO1</cSelo><qSelo>1</qSelo><cEnq>"
              "999</cEnq><IPITrib><CST>50</CST><vBC>10.00</vBC><pIPI>5.0000</pIPI><vIPI>0.50</vIPI></IPITrib></IPI>"},
         {"<vCOFINS>0.30</vCOFINS></COFINSAliq></COFINS></imposto></det>",
          "<vCOFINS>0.30</vCOFINS></COFINSAliq></COFINS><ICMSUFDest><vBCUFDest>10.00</vBCUFDest>" +
              conforme("<vBCFCPUFDest>10.00</vBCFCPUFDest>", {}) +
              "<pFCPUFDest>2.0000</pFCPUFDest><pICMSUFDest>18.0000</pICMSUFDest><pICMSInter>12.00"
              "</pICMSInter><pICMSInterPart>100.0000</pICMSInterPart><vFCPUFDest>0.20</vFCPUFDest><vICMSUFDest>0.60"
              "</vICMSUFDest><vICMSUFRemet>0.00</vICMSUFRemet></ICMSUFDest></imposto><impostoDevol><pDevol>50.00"
              "</pDevol><IPI><vIPIDevol>0.25</vIPIDevol></IPI></impostoDevol><infAdProd>Item importado</infAdProd></det>"}});
    return primeiro +
           Trocando(
               nfe.sliced(fimDoPrimeiro),
               {{"<indTot>1</indTot></prod><imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>10.00"
                 "</vBC><pICMS>18.0000</pICMS><vICMS>1.80</vICMS></ICMS00></ICMS><PIS><PISAliq><CST>01</CST><vBC>10.00"
                 "</vBC><pPIS>1.0000</pPIS><vPIS>0.10</vPIS></PISAliq></PIS><COFINS><COFINSAliq><CST>01</CST><vBC>10.00"
                 "</vBC><pCOFINS>3.0000</pCOFINS><vCOFINS>0.30</vCOFINS></COFINSAliq></COFINS></imposto></det><total>",
                 "<indTot>1</indTot><med>" +
                     conforme("<cProdANVISA>1234567890123</cProdANVISA>",
                              "<nLote>L1</nLote><qLote>2.000</qLote><dFab>2024-01-01</dFab><dVal>2025-01-01</dVal>") +
                     "<vPMC>25.90</vPMC></med></prod><imposto>"
                     "<ICMS><ICMSST><orig>0</orig><CST>41</CST><vBCSTRet>10.00</vBCSTRet><vICMSSTRet>1.80</vICMSSTRet>"
                     "<vBCSTDest>10.00</vBCSTDest><vICMSSTDest>1.20</vICMSSTDest></ICMSST></ICMS><PIS><PISAliq><CST>01</CST>"
                     "<vBC>10.00</vBC><pPIS>1.0000</pPIS><vPIS>0.10</vPIS></PISAliq></PIS><COFINS><COFINSAliq><CST>01</CST>"
                     "<vBC>10.00</vBC><pCOFINS>3.0000</pCOFINS><vCOFINS>0.30</vCOFINS></COFINSAliq></COFINS></imposto></det>" +
                     arma + combustivel + "<total>"},
                {"</ICMSTot></total>",
                 "</ICMSTot><retTrib><vRetPIS>0.10</vRetPIS><vRetCOFINS>0.30</vRetCOFINS><vRetCSLL>0.20</vRetCSLL>"
                 "<vBCIRRF>20.00</vBCIRRF><vIRRF>0.30</vIRRF><vBCRetPrev>20.00</vBCRetPrev><vRetPrev>2.20</vRetPrev>"
                 "</retTrib></total>"},
                de310
                    ? std::pair<QByteArray, QByteArray>{"</total>", "</total>"}
                    : std::pair<
                          QByteArray,
                          QByteArray>{"<tPag>90</tPag><vPag>0.00</vPag></detPag>",
                                      "<tPag>03</tPag><vPag>20.00</vPag><card><tpIntegra>1</tpIntegra><CNPJ>11444777000161"
                                      "</CNPJ><tBand>01</tBand><cAut>AUT123</cAut></card></detPag>"},
                {conforme("</pag>", "</transp>"),
                 conforme("</pag>", "</transp>") +
                     "<infAdic><infAdFisco>Fisco</infAdFisco><infCpl>Complemento</infCpl><obsCont xCampo=\"Pedido\">"
                     "<xTexto>1234</xTexto></obsCont><obsFisco xCampo=\"Regime\"><xTexto>Especial</xTexto></obsFisco><procRef>"
                     "<nProc>PROC-9</nProc><indProc>0</indProc></procRef></infAdic><exporta><UFSaidaPais>SP</UFSaidaPais>"
                     "<xLocExporta>Porto de Santos</xLocExporta><xLocDespacho>Santos</xLocDespacho></exporta><compra><xNEmp>"
                     "EMP-1</xNEmp><xPed>PED-1</xPed><xCont>CONT-1</xCont></compra><cana><safra>2023/2024</safra><ref>03/2024"
                     "</ref><forDia dia=\"1\"><qtde>10.0000000000</qtde></forDia><qTotMes>10.0000000000</qTotMes><qTotAnt>"
                     "5.0000000000</qTotAnt><qTotGer>15.0000000000</qTotGer><deduc><xDed>Frete</xDed><vDed>1.00</vDed>"
                     "</deduc><vFor>100.00</vFor><vTotDed>1.00</vTotDed><vLiqFor>99.00</vLiqFor></cana>"}});
}

/// A value of the groups above that the note's reader takes though its type refuses it: the leaf's path ends in
/// `caminho`, and `de` made `para` in the note puts it out of its type.
struct ValorNaoConferido {
    const char* caminho;
    const char* de;
    const char* para;
    const char* elemento; ///< that the refusal must name; null where the type takes the value
};

/// The reader names these elements as known to the layout and reads them by hand or not at all, with no type: the
/// valuation codes, the scale, the maker and the benefit of a product, a batch's aggregation code, the effective base
/// of a tax charged before, and a day of the sugar cane's supply. A count of seals of 12 digits, which the type
/// takes, is refused: the model keeps it in a whole number of 32 bits.
inline constexpr ValorNaoConferido kDoLeitorDaNota[] = {
    {"prod/NVE", "<NVE>AA0001</NVE>", "<NVE>AA00011</NVE>", "NVE"},
    {"prod/indEscala", "<indEscala>N</indEscala>", "<indEscala>X</indEscala>", "indEscala"},
    {"prod/CNPJFab", "<CNPJFab>11444777000161</CNPJFab>", "<CNPJFab>1144477700016</CNPJFab>", "CNPJFab"},
    {"prod/cBenef", "<cBenef>SP123456</cBenef>", "<cBenef>SP1234567</cBenef>", "cBenef"},
    {"rastro/cAgreg", "<cAgreg>12345</cAgreg>", "<cAgreg>-12345</cAgreg>", "cAgreg"},
    {"ICMS60/pRedBCEfet", "<pRedBCEfet>10.0000</pRedBCEfet>", "<pRedBCEfet>-10.0000</pRedBCEfet>", "pRedBCEfet"},
    {"ICMS60/vBCEfet", "<vBCEfet>9.00</vBCEfet>", "<vBCEfet>9.001</vBCEfet>", "vBCEfet"},
    {"ICMS60/pICMSEfet", "<pICMSEfet>18.0000</pICMSEfet>", "<pICMSEfet>1000.0000</pICMSEfet>", "pICMSEfet"},
    {"ICMS60/vICMSEfet", "<vICMSEfet>1.62</vICMSEfet>", "<vICMSEfet>+1.62</vICMSEfet>", "vICMSEfet"},
    {"forDia/@dia", "dia=\"1\"", "dia=\"01\"", "dia"},
    {"IPI/qSelo", "<qSelo>1</qSelo>", "<qSelo>111111111111</qSelo>", {}},
};

} // namespace velvora::test
