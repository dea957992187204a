/*
 * Builds the list of line templates for a note's TXT form in one layout version. The version's
 * text is turned into a single bit, and that bit picks rows from a constant table, which is read
 * from top to bottom. Each chosen row becomes one line, made of its group in angle brackets, its
 * record name and the places that Campos lays out, and the whole line is then put in capitals.
 * Nothing is kept between calls, so a change to a record is a change to the table alone.
 */
#include "dfe/nfe/leiaute_txt.h"

#include "base/codigos.h"

namespace velvora::nfe {
namespace {

// Each version is a bit of its own, so a row can belong to several at once: v110 | v200 is 3, and
// todas is 7. A further version would need the next free power of two, an entry in the table of
// texts below and a place in todas, or else the rows marked todas would leave it out.
enum : unsigned { v110 = 1, v200 = 2, v310 = 4, todas = v110 | v200 | v310 };

// Each text stands for one bit and not for a combination, so a request picks the rows of a single
// layout.
constexpr Codificado<unsigned> versoes[] = {{v110, "1.10"}, {v200, "2.00"}, {v310, "3.10"}};

// One record in one or more layouts. When the fields of a record differ between versions, it has
// several rows with separate masks, as O10 has: "VBC PIPI VIPI" for 3.10 and "VBC PIPI" for the
// two before.
struct Modelo {
    // A mask of the bits above, unlike the table of the same name, whose entries hold one bit
    // each. A row with 0 here would never be chosen.
    unsigned versoes;
    // Several records may share one group, as E, E02 and E03 all name E01, so this value alone
    // does not identify a row.
    const char* grupo; ///< the ID of the XML group that starts the record
    // Follows the group and one blank in the line. It can differ from the group, as BA02 does
    // under BA, and may itself hold a blank, as "NOTA FISCAL" does, because only the next member
    // is split.
    const char* registro;
    // Empty for a record without places of its own, such as N, which gives just "<N01> N".
    const char* campos; ///< tags between blanks; after "=", fixed texts
};

// The order of the rows is the order of the resulting lines. Nothing removes repeated rows, so two
// rows for the same record must not share a version bit, or that version would get both lines. The
// mix of capitals and small letters in the tags has no effect on the result, since the finished
// line is put in capitals: XLgr and xLgr both end as XLGR.
constexpr Modelo modelos[] = {
    {v310, "B", "NOTA FISCAL", "=1"},
    {v310, "B01", "A", "=3.10|^id^"},
    {v310, "B01", "B",
     "cUF cNF NatOp indPag mod serie nNF dhEmi dhSaiEnt tpNF idDest cMunFG tpImp tpEmis CDV tpAmb finNFe "
     "indFinal indPres procEmi verProc dhCont xJust"},
    {v310, "BA", "BA02", "refNFe"},
    {v310, "BA03", "BA03", "cUF AAMM CNPJ Mod serie nNF"},
    {v310, "BA10", "BA10", "cUF AAMM IE Mod serie nNF refCTe"},
    {v310, "BA13", "BA13", "CNPJ"},
    {v310, "BA14", "BA14", "CPF"},
    {v310, "BA20", "BA20", "mod nECF nCOO"},
    {v110 | v200, "B01", "NOTA FISCAL", "=1"},
    {v200, "B01", "A", "=2.00|^id^"},
    {v200, "B01", "B",
     "cUF cNF NatOp indPag mod serie nNF dEmi dSaiEnt hSaiEnt tpNF cMunFG TpImp TpEmis CDV TpAmb FinNFe "
     "ProcEmi VerProc dhCont xJust"},
    {v110, "B01", "A", "=1.10|^id^"},
    {v110, "B01", "B",
     "cUF cNF NatOp indPag mod serie nNF dEmi dSaiEnt tpNF cMunFG TpImp TpEmis CDV TpAmb FinNFe ProcEmi "
     "VerProc"},
    {v110 | v200, "B12a", "B13", "refNFe"},
    {v110 | v200, "B14", "B14", "cUF AAMM CNPJ Mod serie nNF"},
    {v200, "B20a", "B20a", "cUF AAMM IE Mod serie nNF"},
    {v200, "B20d", "B20d", "CNPJ"},
    {v200, "B20e", "B20e", "CPF"},
    {v200, "B20i", "B20i", "refCTe"},
    {v200, "B20j", "B20j", "mod nECF nCOO"},
    {v200 | v310, "C01", "C", "XNome XFant IE IEST IM CNAE CRT"},
    {v110, "C01", "C", "XNome XFant IE IEST IM CNAE"},
    {todas, "C01", "C02", "CNPJ"},
    {todas, "C01", "C02a", "CPF"},
    {todas, "C05", "C05", "XLgr Nro xCpl xBairro CMun XMun UF CEP CPais XPais Fone"},
    {todas, "D01", "D", "CNPJ XOrgao Matr XAgente Fone UF NDAR DEmi VDAR RepEmi DPag"},
    {v310, "E01", "E", "XNome indIEDest IE ISUF IM EMAIL"},
    {v200, "E01", "E", "XNome IE ISUF EMAIL"},
    {v110, "E01", "E", "XNome IE ISUF"},
    {todas, "E01", "E02", "CNPJ"},
    {todas, "E01", "E03", "CPF"},
    {v310, "E01", "E03a", "idEstrangeiro"},
    {todas, "E05", "E05", "XLgr Nro XCpl XBairro CMun XMun UF CEP CPais XPais Fone"},
    {v200 | v310, "F01", "F", "XLgr Nro XCpl XBairro CMun XMun UF"},
    {v200 | v310, "F01", "F02", "CNPJ"},
    {v200 | v310, "F01", "F02a", "CPF"},
    {v200 | v310, "G01", "G", "XLgr Nro XCpl XBairro CMun XMun UF"},
    {v200 | v310, "G01", "G02", "CNPJ"},
    {v200 | v310, "G01", "G02a", "CPF"},
    {v310, "G01", "GA02", "CNPJ"},
    {v310, "G01", "GA03", "CPF"},
    {v110, "F01", "F", "CNPJ XLgr Nro XCpl XBairro CMun XMun UF"},
    {v110, "G01", "G", "CNPJ XLgr Nro XCpl XBairro CMun XMun UF"},
    {todas, "H01", "H", "NItem InfAdProd"},
    {v200 | v310, "I01", "I",
     "CProd CEAN XProd NCM EXTIPI CFOP UCom QCom VUnCom VProd CEANTrib UTrib QTrib VUnTrib VFrete VSeg "
     "VDesc VOutro indTot xPed nItemPed nFCI"},
    {v310, "I05A", "I05a", "NVE"},
    {v310, "I05c", "I05c", "CEST"},
    {v310, "I18", "I18",
     "NDI DDI XLocDesemb UFDesemb DDesemb tpViaTransp vAFRMM tpIntermedio CNPJ UFTerceiro CExportador"},
    {v310, "I25", "I25", "NAdicao NSeqAdic CFabricante VDescDI nDraw"},
    {v310, "I50", "I50", "nDraw"},
    {v310, "I52", "I52", "nRE chNFe qExport"},
    {v310, "J01", "JA",
     "tpOp chassi cCor xCor pot Cilin pesoL pesoB NSerie TpComb NMotor CMT Dist AnoMod AnoFab TpPint "
     "TpVeic EspVeic VIN CondVeic CMod cCorDENATRAN lota tpRest"},
    {v110, "I01", "I",
     "CProd CEAN XProd NCM EXTIPI Genero CFOP UCom QCom VUnCom VProd CEANTrib UTrib QTrib VUnTrib VFrete "
     "VSeg VDesc"},
    {v110 | v200, "I18", "I18", "NDI DDI XLocDesemb UFDesemb DDesemb CExportador"},
    {v110 | v200, "I25", "I25", "NAdicao NSeqAdic CFabricante VDescDI"},
    {v200, "J01", "J",
     "tpOp chassi cCor xCor pot Cilin pesoL pesoB NSerie TpComb NMotor CMT Dist AnoMod AnoFab TpPint "
     "TpVeic EspVeic VIN CondVeic CMod cCorDENATRAN lota tpRest"},
    {v110, "J01", "J",
     "TpOp Chassi CCor XCor Pot CM3 PesoL PesoB NSerie TpComb NMotor CMKG Dist RENAVAM AnoMod AnoFab "
     "TpPint TpVeic EspVeic VIN CondVeic CMod"},
    {todas, "K01", "K", "NLote QLote DFab DVal VPMC"},
    {v310, "L01", "L", "TpArma NSerie NCano Descr"},
    {v310, "LA", "LA", "CProdANP PpMixGN CODIF QTemp UFCons"},
    {v310, "LA07", "LA07", "QBCProd VAliqProd VCIDE"},
    {v310, "LB", "LB", "nRECOPI"},
    {v110 | v200, "L00", "L", "TpArma NSerie NCano Descr"},
    {v200, "L01", "L01", "CProdANP CODIF QTemp UFCons"},
    {v110, "L01", "L01", "CProdANP CODIF QTemp"},
    {v110 | v200, "L105", "L105", "QBCProd VAliqProd VCIDE"},
    {v110 | v200, "L109", "L109", "VBCICMS VICMS VBCICMSST VICMSST"},
    {v110 | v200, "L114", "L114", "VBCICMSSTDest VICMSSTDest"},
    {v110 | v200, "L117", "L117", "VBCICMSSTCons VICMSSTCons UFCons"},
    {todas, "M01", "M", "VTotTrib"},
    {todas, "N01", "N", ""},
    {todas, "N02", "N02", "Orig CST ModBC VBC PICMS VICMS"},
    {todas, "N03", "N03", "Orig CST ModBC VBC PICMS VICMS ModBCST PMVAST PRedBCST VBCST PICMSST VICMSST"},
    {v310, "N04", "N04", "Orig CST ModBC PRedBC VBC PICMS VICMS VICMSDeson MotDesICMS"},
    {v310, "N05", "N05", "Orig CST ModBCST PMVAST PRedBCST VBCST PICMSST VICMSST VICMSDeson MotDesICMS"},
    {v310, "N06", "N06", "Orig CST vICMSDeson MotDesICMS"},
    {v310, "N07", "N07", "Orig CST ModBC PRedBC VBC PICMS VICMSOp PDif VICMSDif VICMS"},
    {v110 | v200, "N04", "N04", "Orig CST ModBC PRedBC VBC PICMS VICMS"},
    {v110 | v200, "N05", "N05", "Orig CST ModBCST PMVAST PRedBCST VBCST PICMSST VICMSST"},
    {v110 | v200, "N06", "N06", "Orig CST"},
    {v110 | v200, "N07", "N07", "Orig CST ModBC PRedBC VBC PICMS VICMS"},
    {v200 | v310, "N08", "N08", "Orig CST VBCSTRet VICMSSTRet"},
    {v310, "N09", "N09",
     "Orig CST ModBC PRedBC VBC PICMS VICMS ModBCST PMVAST PRedBCST VBCST PICMSST VICMSST VICMSDeson "
     "MotDesICMS"},
    {v310, "N10", "N10",
     "Orig CST ModBC VBC PRedBC PICMS VICMS ModBCST PMVAST PRedBCST VBCST PICMSST VICMSST VICMSDeson "
     "MotDesICMS"},
    {v310, "N10a", "N10a",
     "Orig CST ModBC VBC PRedBC PICMS VICMS ModBCST PMVAST PRedBCST VBCST PICMSST VICMSST pBCOp UFST"},
    {v110, "N08", "N08", "Orig CST VBCST VICMSST"},
    {v110 | v200, "N09", "N09", "Orig CST ModBC PRedBC VBC PICMS VICMS ModBCST PMVAST PRedBCST VBCST PICMSST VICMSST"},
    {v200, "N10", "N10", "Orig CST ModBC PRedBC VBC PICMS VICMS ModBCST PMVAST PRedBCST VBCST PICMSST VICMSST"},
    {v200, "N10a", "N10a",
     "Orig CST ModBC PRedBC VBC PICMS VICMS ModBCST PMVAST PRedBCST VBCST PICMSST VICMSST pBCOp UFST"},
    {v200 | v310, "N10b", "N10b", "Orig CST vBCSTRet vICMSSTRet vBCSTDest vICMSSTDest"},
    {v200 | v310, "N10c", "N10c", "Orig CSOSN pCredSN vCredICMSSN"},
    {v200 | v310, "N10d", "N10d", "Orig CSOSN"},
    {v200 | v310, "N10e", "N10e", "Orig CSOSN modBCST pMVAST pRedBCST vBCST pICMSST vICMSST pCredSN vCredICMSSN"},
    {v200 | v310, "N10f", "N10f", "Orig CSOSN modBCST pMVAST pRedBCST vBCST pICMSST vICMSST"},
    {v310, "N10g", "N10g", "Orig CSOSN vBCSTRet vICMSSTRet"},
    {v200, "N10g", "N10g", "Orig CSOSN modBCST vBCSTRet vICMSSTRet"},
    {v200 | v310, "N10h", "N10h",
     "Orig CSOSN modBC vBC pRedBC pICMS vICMS modBCST pMVAST pRedBCST vBCST pICMSST vICMSST pCredSN "
     "vCredICMSSN"},
    {v310, "NA", "NA",
     "vBCUFDest pFCPUFDest pICMSUFDest pICMSInter pICMSInterPart vFCPUFDest vICMSUFDest vICMSUFRemet"},
    {v110, "N10", "N10", "Orig CST ModBC VBC PRedBC PICMS VICMS ModBCST PMVAST PRedBCST VBCST PICMSST VICMSST"},
    {todas, "O01", "O", "ClEnq CNPJProd CSelo QSelo CEnq"},
    {todas, "O07", "O07", "CST VIPI"},
    {v310, "O07", "O10", "VBC PIPI VIPI"},
    {v310, "O07", "O11", "QUnid VUnid VIPI"},
    {v110 | v200, "O07", "O10", "VBC PIPI"},
    {v110 | v200, "O07", "O11", "QUnid VUnid"},
    {todas, "O08", "O08", "CST"},
    {todas, "P01", "P", "VBC VDespAdu VII VIOF"},
    {todas, "Q01", "Q", ""},
    {todas, "Q02", "Q02", "CST VBC PPIS VPIS"},
    {todas, "Q03", "Q03", "CST QBCProd VAliqProd VPIS"},
    {todas, "Q04", "Q04", "CST"},
    {todas, "Q05", "Q05", "CST VPIS"},
    {v310, "Q05", "Q07", "VBC PPIS VPIS"},
    {v110 | v200, "Q05", "Q07", "VBC PPIS"},
    {todas, "Q05", "Q10", "QBCProd VAliqProd"},
    {todas, "R01", "R", "VPIS"},
    {todas, "R01", "R02", "VBC PPIS"},
    {todas, "R01", "R04", "QBCProd VAliqProd"},
    {todas, "S01", "S", ""},
    {todas, "S02", "S02", "CST VBC PCOFINS VCOFINS"},
    {todas, "S03", "S03", "CST QBCProd VAliqProd VCOFINS"},
    {todas, "S04", "S04", "CST"},
    {todas, "S05", "S05", "CST VCOFINS"},
    {todas, "S05", "S07", "VBC PCOFINS"},
    {todas, "S05", "S09", "QBCProd VAliqProd"},
    {todas, "T01", "T", "VCOFINS"},
    {todas, "T01", "T02", "VBC PCOFINS"},
    {todas, "T01", "T04", "QBCProd VAliqProd"},
    {v310, "U01", "U",
     "VBC VAliq VISSQN CMunFG CListServ VDeducao VOutro VDescIncond VDescCond VISSRet IndISS CServico "
     "CMun CPais NProcesso IndIncentivo"},
    {v310, "UA", "UA", "ImpostoDevol PDevol IPI VIPIDevol"},
    {v200, "U01", "U", "VBC VAliq VISSQN CMunFG CListServ CSitTrib"},
    {v110, "U01", "U", "VBC VAliq VISSQN CMunFG CListServ"},
    {todas, "W01", "W", ""},
    {v310, "W02", "W02",
     "vBC vICMS vICMSDeson vBCST vST vProd vFrete vSeg vDesc vII vIPI vPIS vCOFINS vOutro vNF vTotTrib"},
    {v310, "W04c", "W04c", "vFCPUFDest"},
    {v310, "W04e", "W04e", "vICMSUFDest"},
    {v310, "W04g", "W04g", "vICMSUFRemet"},
    {v310, "W17", "W17", "VServ VBC VISS VPIS VCOFINS dCompet vDeducao vOutro vDescIncond vDescCond vISSRet cRegTrib"},
    {v110 | v200, "W02", "W02",
     "VBC VICMS VBCST VST VProd VFrete VSeg VDesc VII VIPI VPIS VCOFINS VOutro VNF VTotTrib"},
    {v110 | v200, "W17", "W17", "VServ VBC VISS VPIS VCOFINS"},
    {todas, "W23", "W23", "VRetPIS VRetCOFINS VRetCSLL VBCIRRF VIRRF VBCRetPrev VRetPrev"},
    {todas, "X01", "X", "ModFrete"},
    {v310, "X03", "X03", "XNome IE XEnder XMun UF"},
    {v110 | v200, "X03", "X03", "XNome IE XEnder UF XMun"},
    {todas, "X03", "X04", "CNPJ"},
    {todas, "X03", "X05", "CPF"},
    {todas, "X11", "X11", "VServ VBCRet PICMSRet VICMSRet CFOP CMunFG"},
    {todas, "X18", "X18", "Placa UF RNTC"},
    {v310, "X22", "X22", "Placa UF RNTC Vagao Balsa"},
    {v110 | v200, "X22", "X22", "Placa UF RNTC"},
    {todas, "X26", "X26", "QVol Esp Marca NVol PesoL PesoB"},
    {v310, "X26", "X33", "NLacre"},
    {v110 | v200, "X33", "X33", "NLacre"},
    {todas, "Y01", "Y", ""},
    {todas, "Y02", "Y02", "NFat VOrig VDesc VLiq"},
    {todas, "Y07", "Y07", "NDup DVenc VDup"},
    {v310, "YA", "YA", "TPag VPag Card CNPJ TBand CAut"},
    {todas, "Z01", "Z", "InfAdFisco InfCpl"},
    {todas, "Z04", "Z04", "XCampo XTexto"},
    {v200 | v310, "Z07", "Z07", "XCampo XTexto"},
    {todas, "Z10", "Z10", "NProc IndProc"},
    {v310, "ZA", "ZA", "UFSaidaPais XLocExporta XLocDespacho"},
    {v310, "ZB", "ZB", "XNEmp XPed XCont"},
    {v310, "ZC", "ZB", "Safra Ref QTotMes QTotAnt QTotGer VFor VTotDed VLiqFor"},
    {v310, "ZC04", "ZC04", "Dia Qtde"},
    {v310, "ZC10", "ZC10", "XDed VDed"},
    {v110 | v200, "ZA01", "ZA", "UFEmbarq XLocEmbarq"},
    {v110 | v200, "ZB01", "ZB", "XNEmp XPed XCont"},
};

// Turns a row's last member into the part of the line after the record name. For example, "CST
// VIPI" gives "|CST¨|VIPI¨", while "=1" gives "|1".
QString Campos(const QString& campos)
{
    // A leading "=" makes the whole rest fixed text: it is not split at blanks and gets no closing
    // mark. Thus "=3.10|^id^" gives "|3.10|^id^", where the second bar is already part of the
    // text. A row therefore cannot mix this form with a list of tags.
    if (campos.startsWith('='))
        return '|' + campos.sliced(1);
    // Stays empty when there are no tags, so the line then ends right after the record name.
    QString lugares;
    // Skipping empty parts matters for rows with no tags: splitting an empty text would otherwise
    // give one empty part, and the record would gain a stray "|¨". It also lets the long lists be
    // broken over several literals without care for a doubled blank. A blank missing at such a
    // break, however, would join two tags into one.
    for (const QString& tag : campos.split(' ', Qt::SkipEmptyParts))
        lugares += '|' + tag + "¨";
    // Every tag has its own opening bar and closing mark, so the marks show where each place ends.
    // The mark is outside ASCII, which is why it is appended as a string and not as a single char.
    return lugares;
}

} // namespace

// For "2.00" the bit is 2: a row marked v110 | v200 has mask 3, and 3 & 2 is not zero, so it is
// taken, while a row for v310 alone has mask 4, and 4 & 2 is 0, so it is passed over. The row for
// B13 then gives "<B12A> B13|REFNFE¨".
QStringList MontarLayoutTXT(const QString& versao)
{
    // A version that is not found becomes 0, which shares no bit with any mask. The loop then
    // takes no row and the list comes out empty, without a separate test or an error.
    const unsigned pedida = ValorDe(versoes, versao).value_or(0);
    // Built anew for each call, so the caller may change its list without touching the table.
    QStringList layout;
    // All three texts are put in by one call to arg, so a percent sign inside one of them would
    // not be taken for a further place. Capitals are applied last, over the whole line: the group
    // B12a becomes B12A and the fixed "^id^" becomes "^ID^". Whatever looks up a group, a tag or
    // that mark in these lines has to use capitals.
    for (const Modelo& modelo : modelos)
        if (modelo.versoes & pedida)
            layout << QString("<%1> %2%3").arg(modelo.grupo, modelo.registro, Campos(modelo.campos)).toUpper();
    // The lines are in table order, with each row of the version given once, whether or not a
    // particular note has the group.
    return layout;
}

} // namespace velvora::nfe
