// An item's product, with the details of imports, exports, batches, vehicles, medicines, weapons and fuel.
#include "dfe/nfe/leiaute/leiaute_nfe.h"

namespace velvora::nfe {
namespace {

/// Unlike the other lists, the codes are repeated fields, with no group around each.
void DescreverNVE(const LeiauteNFe& xml, std::vector<TNVE>& codigos)
{
    // One label serves the read, the write and the check of the limit, so the tag and the ID
    // cannot drift apart between them.
    const Rotulo rotulo{"I05a", "NVE", "Nomenclatura de valor aduaneiro e estatística"};
    if (xml.Lendo()) {
        // The elements are walked by hand, so each one has to be passed to ConferirElemento here.
        // Codes are appended in the order of the XML, and whatever the vector already held stays
        // in front of them.
        for (const Trecho& codigo : xml.Repetidos(rotulo.Tag)) {
            xml.ConferirElemento(codigo);
            codigos.push_back({codigo.Interior().Texto()});
        }
        // What follows is for writing alone: it describes the codes one by one and needs the
        // generator for the check.
        return;
    }
    for (TNVE& codigo : codigos)
        xml.Campo(tcStr, rotulo.ID, rotulo.Tag, 6, 6, Opcional, codigo.NVE, rotulo.Descricao);
    // There is no Lista here to carry the limit, so the check is built by hand. It comes after the
    // loop: with nine codes, all nine have been described by the time the limit of 8 is tested.
    Conferencia(&xml.Gerador(), rotulo, codigos).NoMaximo(8, rotulo.Descricao);
}

// Imports and exports share this field and differ only in the ID, I29a in an addition and I51 in
// an export detail. The field and its rule both hang on the number being filled.
void DescreverDrawback(const LeiauteNFe& xml, QByteArrayView id, QString& numero)
{
    xml.Se(Algum({numero}))
        .Campo(tcStr, id, "nDraw", 9, 11, Opcional, numero, "Ato concessório de drawback")
        .Exigir(ValidaDrawback);
}

void DescreverAdicao(const LeiauteNFe& xml, TAdi& adicao)
{
    xml.Campo(tcInt, "I26", "nAdicao", 1, 3, Obrigatorio, adicao.nAdicao, "Número da adição");
    xml.Campo(tcInt, "I27", "nSeqAdic", 1, 3, Obrigatorio, adicao.nSeqAdi, "Sequência na adição");
    xml.Campo(tcStr, "I28", "cFabricante", 1, 60, Obrigatorio, adicao.cFabricante, "Fabricante estrangeiro");
    xml.Dinheiro("I29", "vDescDI", Opcional, adicao.vDescDI, "Desconto do item na DI");
    DescreverDrawback(xml, "I29a", adicao.nDraw);
}

void DescreverImportacao(const LeiauteNFe& xml, TDI& di)
{
    // Two kinds of number are accepted, and passing either validator is enough. Only a number that
    // fails both is refused.
    xml.Campo(tcStr, "I19", "nDI", 1, 12, Obrigatorio, di.nDi, "Número da DI").Exigir([](const QString& numero) {
        return ValidaDIRE(numero) || ValidaDIDSI(numero);
    });
    xml.Data("I20", "dDI", Obrigatorio, di.dDi, "Registro da DI");
    xml.Campo(tcStr, "I21", "xLocDesemb", 1, 60, Obrigatorio, di.xLocDesemb, "Local do desembaraço");
    xml.UF("I22", "UFDesemb", Obrigatorio, di.UFDesemb, "UF do desembaraço");
    xml.Data("I23", "dDesemb", Obrigatorio, di.dDesemb, "Data do desembaraço");

    // The view is made once and used for the five fields from I23a to I23e. Fields described
    // through `xml` itself are not tied to layout 3.
    const LeiauteNFe desde300 = xml.Desde(3);
    desde300.Codigo("I23a", "tpViaTransp", di.tpViaTransp, "Via de transporte", 2);
    // The AFRMM is mandatory for transport by sea and optional otherwise. The condition is
    // evaluated after I23a has been described, so tpViaTransp must stay ahead of this line for a
    // read to judge the value just read.
    desde300.Dinheiro("I23b", "vAFRMM", ObrigatorioSe(di.tpViaTransp == tvMaritima), di.vAFRMM, "Valor do AFRMM");
    desde300.Codigo("I23c", "tpIntermedio", di.tpIntermedio, "Forma de intermediação");
    desde300.Campo(tcStr, "I23d", "CNPJ", 14, 14, Opcional, di.CNPJ, "CNPJ do adquirente");
    desde300.UF("I23e", "UFTerceiro", Opcional, di.UFTerceiro, "UF do adquirente");
    // On a read, the result of CampoCNPJCPF replaces what the field I23d gave, so this has to stay
    // after it.
    if (xml.Lendo())
        di.CNPJ = xml.GrupoLido().CampoCNPJCPF();

    xml.Campo(tcStr, "I24", "cExportador", 1, 60, Obrigatorio, di.cExportador, "Código do exportador");
    xml.Lista("adi", "I25", di.adi, [&](TAdi& adicao) { DescreverAdicao(xml, adicao); }).NoMaximo(100, "Adições");
}

void DescreverExportacao(const LeiauteNFe& xml, TdetExport& exportacao)
{
    DescreverDrawback(xml, "I51", exportacao.nDraw);
    // The registration number or the key opens the group; qExport alone does not. Once it is open,
    // both nRE and qExport are mandatory.
    xml.Se(Algum({exportacao.nRE, exportacao.chNFe})).Grupo("exportInd", "I52", [&] {
        xml.Campo(tcStr, "I53", "nRE", 12, 12, Obrigatorio, exportacao.nRE, "Registro de exportação").Exigir(ValidaRE);
        xml.Chave("I54", "chNFe", exportacao.chNFe, "Chave da NF-e recebida para exportação");
        xml.Campo(tcDe4, "I55", "qExport", 0, 15, Obrigatorio, exportacao.qExport, "Quantidade exportada");
    });
}

/// A batch stood in the medicine group until layout 4.00 gave it one of its own.
void DescreverLote(const LeiauteNFe& xml, std::array<const char*, 4> ids, auto& lote)
{
    // The type is left open because two unrelated ones come here: Trastro with I81 to I84 and Tmed
    // with K02 to K05. Whatever is passed must have nLote, qLote, dFab and dVal, and the four IDs
    // must come in that order.
    xml.Campo(tcStr, ids[0], "nLote", 1, 20, Obrigatorio, lote.nLote, "Número do lote");
    xml.Campo(tcDe3, ids[1], "qLote", 0, 11, Obrigatorio, lote.qLote, "Quantidade no lote");
    xml.Data(ids[2], "dFab", Obrigatorio, lote.dFab, "Data de fabricação");
    xml.Data(ids[3], "dVal", Obrigatorio, lote.dVal, "Data de validade");
}

void DescreverVeiculo(const LeiauteNFe& xml, TveicProd& veiculo)
{
    // Two fields changed their tags in layout 2 but not their place in the model: CM3 became cilin
    // and CMKG became CMT. The flag picks the tag, so both layouts fill the same Cilin and CMT.
    const bool antigo = xml.Versao() < 2;
    xml.Codigo("J02", "tpOp", veiculo.tpOP, "Tipo da operação");
    xml.Campo(tcStr, "J03", "chassi", 17, 17, Obrigatorio, veiculo.chassi, "Chassi");
    xml.Campo(tcStr, "J04", "cCor", 1, 4, Obrigatorio, veiculo.cCor, "Código da cor");
    xml.Campo(tcStr, "J05", "xCor", 1, 40, Obrigatorio, veiculo.xCor, "Descrição da cor");
    xml.Campo(tcStr, "J06", "pot", 1, 4, Obrigatorio, veiculo.pot, "Potência");
    xml.Campo(tcStr, "J07", antigo ? "CM3" : "cilin", 1, 4, Obrigatorio, veiculo.Cilin, "Cilindradas");
    xml.Campo(tcStr, "J08", "pesoL", 0, 9, Obrigatorio, veiculo.pesoL, "Peso líquido");
    xml.Campo(tcStr, "J09", "pesoB", 0, 9, Obrigatorio, veiculo.pesoB, "Peso bruto");
    xml.Campo(tcStr, "J10", "nSerie", 0, 9, Obrigatorio, veiculo.nSerie, "Número de série");
    xml.Campo(tcStr, "J11", "tpComb", 1, 2, Obrigatorio, veiculo.tpComb, "Tipo de combustível");
    xml.Campo(tcStr, "J12", "nMotor", 0, 21, Obrigatorio, veiculo.nMotor, "Número do motor");
    xml.Campo(tcStr, "J13", antigo ? "CMKG" : "CMT", 1, 9, Obrigatorio, veiculo.CMT, "Capacidade máxima de tração");
    xml.Campo(tcStr, "J14", "dist", 0, 4, Obrigatorio, veiculo.dist, "Distância entre eixos");
    xml.Campo(tcInt, "J16", "anoMod", 0, 4, Obrigatorio, veiculo.anoMod, "Ano do modelo");
    xml.Campo(tcInt, "J17", "anoFab", 0, 4, Obrigatorio, veiculo.anoFab, "Ano de fabricação");
    xml.Campo(tcStr, "J18", "tpPint", 0, 1, Obrigatorio, veiculo.tpPint, "Tipo de pintura");
    xml.Campo(tcInt, "J19", "tpVeic", 0, 2, Obrigatorio, veiculo.tpVeic, "Tipo de veículo");
    xml.Campo(tcInt, "J20", "espVeic", 0, 1, Obrigatorio, veiculo.espVeic, "Espécie de veículo");
    xml.Campo(tcStr, "J21", "VIN", 0, 1, Obrigatorio, veiculo.VIN, "Condição do VIN");
    xml.Codigo("J22", "condVeic", veiculo.condVeic, "Condição do veículo");
    xml.Campo(tcStr, "J23", "cMod", 0, 6, Obrigatorio, veiculo.cMod, "Código da marca e modelo");
    // The last three fields came with layout 2, so each goes through Desde(2); the fields before
    // them belong to the older layouts too.
    xml.Desde(2).Campo(tcStr, "J24", "cCorDENATRAN", 0, 2, Obrigatorio, veiculo.cCorDENATRAN, "Cor segundo o DENATRAN");
    xml.Desde(2).Campo(tcInt, "J25", "lota", 1, 3, Obrigatorio, veiculo.lota, "Lotação máxima");
    xml.Desde(2).Campo(tcInt, "J26", "tpRest", 1, 1, Obrigatorio, veiculo.tpRest, "Restrição");
}

void DescreverMedicamento(const LeiauteNFe& xml, Tmed& medicamento)
{
    // This line and the next complement each other: a medicine at 4.00 has the ANVISA code and no
    // batch, one at 3.10 has the batch and no code. The maximum price belongs to both.
    xml.Desde(4).Campo(tcStr, "K01a", "cProdANVISA", 13, 13, Obrigatorio, medicamento.cProdANVISA, "Código na ANVISA");
    // Passing the limited view puts all four batch fields under the same condition, so
    // DescreverLote needs no test of the version.
    DescreverLote(xml.AntesDe(4), {"K02", "K03", "K04", "K05"}, medicamento);
    xml.Dinheiro("K06", "vPMC", Obrigatorio, medicamento.vPMC, "Preço máximo ao consumidor");
}

void DescreverArma(const LeiauteNFe& xml, Tarma& arma)
{
    xml.Codigo("L02", "tpArma", arma.tpArma, "Tipo de arma");
    xml.Campo(tcStr, "L03", "nSerie", 1, 15, Obrigatorio, arma.nSerie, "Número de série da arma");
    xml.Campo(tcStr, "L04", "nCano", 1, 15, Obrigatorio, arma.nCano, "Número de série do cano");
    xml.Campo(tcStr, "L05", "descr", 1, 256, Obrigatorio, arma.descr, "Descrição da arma");
}

void DescreverEncerrante(const LeiauteNFe& xml, Tencerrante& encerrante)
{
    xml.Campo(tcInt, "LA12", "nBico", 1, 3, Obrigatorio, encerrante.nBico, "Número do bico");
    xml.Campo(tcInt, "LA13", "nBomba", 1, 3, Opcional, encerrante.nBomba, "Número da bomba");
    xml.Campo(tcInt, "LA14", "nTanque", 1, 3, Obrigatorio, encerrante.nTanque, "Número do tanque");
    xml.Campo(tcDe3, "LA15", "vEncIni", 1, 15, Obrigatorio, encerrante.vEncIni, "Encerrante inicial");
    xml.Campo(tcDe3, "LA16", "vEncFin", 1, 15, Obrigatorio, encerrante.vEncFin, "Encerrante final");
}

// Looks at eight amounts, in all three groups, and one filled amount is enough. The state in
// ICMSCons is left out: by itself it does not bring the ICMS of fuel into the note.
bool TemICMSDeCombustivel(const TComb& comb)
{
    return Algum({comb.ICMS.vBCICMS, comb.ICMS.vICMS, comb.ICMS.vBCICMSST, comb.ICMS.vICMSST,
                  comb.ICMSInter.vBCICMSSTDest, comb.ICMSInter.vICMSSTDest, comb.ICMSCons.vBCICMSSTCons,
                  comb.ICMSCons.vICMSSTCons});
}

void DescreverICMSDeCombustivel(const LeiauteNFe& xml, TICMSComb& proprio, TICMSInter& destino, TICMSCons& consumo)
{
    // No condition stands here because the caller already passes a view limited by comICMS. An
    // amount in any of the three groups therefore brings this one along: with only vICMSSTDest
    // filled, ICMSComb is described as well, with its own amounts at zero.
    xml.Grupo("ICMSComb", "L109", [&] {
        xml.Dinheiro("L110", "vBCICMS", Obrigatorio, proprio.vBCICMS, "Base do ICMS");
        xml.Dinheiro("L111", "vICMS", Obrigatorio, proprio.vICMS, "Valor do ICMS");
        xml.Dinheiro("L112", "vBCICMSST", Obrigatorio, proprio.vBCICMSST, "Base do ICMS ST");
        xml.Dinheiro("L113", "vICMSST", Obrigatorio, proprio.vICMSST, "Valor do ICMS ST");
    });
    xml.Se(Algum({destino.vBCICMSSTDest, destino.vICMSSTDest})).Grupo("ICMSInter", "L114", [&] {
        xml.Dinheiro("L115", "vBCICMSSTDest", Obrigatorio, destino.vBCICMSSTDest, "Base do ICMS ST da UF de destino");
        xml.Dinheiro("L116", "vICMSSTDest", Obrigatorio, destino.vICMSSTDest, "ICMS ST da UF de destino");
    });
    // The amounts and the state are of different types and go in separate lists. The state alone
    // is enough to open this group, provided that the caller's condition holds.
    xml.Se(Algum({consumo.vBCICMSSTCons, consumo.vICMSSTCons}) || Algum({consumo.UFcons}))
        .Grupo("ICMSCons", "L117", [&] {
            xml.Dinheiro("L118", "vBCICMSSTCons", Obrigatorio, consumo.vBCICMSSTCons,
                         "Base do ICMS ST da UF de consumo");
            xml.Dinheiro("L119", "vICMSSTCons", Obrigatorio, consumo.vICMSSTCons, "ICMS ST da UF de consumo");
            xml.UF("L120", "UFCons", Obrigatorio, consumo.UFcons, "UF de consumo");
        });
}

void DescreverCombustivel(const LeiauteNFe& xml, TComb& comb)
{
    xml.Campo(tcInt, "L102", "cProdANP", 9, 9, Obrigatorio, comb.cProdANP, "Código do produto na ANP");
    const LeiauteNFe desde400 = xml.Desde(4);
    desde400.Campo(tcStr, "LA03", "descANP", 2, 95, Obrigatorio, comb.descANP, "Descrição do produto na ANP");
    desde400.Campo(tcDe4, "LA03a", "pGLP", 1, 7, Opcional, comb.pGLP, "Percentual de GLP");
    desde400.Campo(tcDe4, "LA03b", "pGNn", 1, 7, Opcional, comb.pGNn, "Percentual de gás natural nacional");
    desde400.Campo(tcDe4, "LA03c", "pGNi", 1, 7, Opcional, comb.pGNi, "Percentual de gás natural importado");
    desde400.Dinheiro("LA03d", "vPart", Opcional, comb.vPart, "Valor de partida");
    // Before layout 4 the gas has a single percentage, known by either of two tags. From layout 4
    // the fields LA03a to LA03c take its place.
    xml.AntesDe(4).Campo(tcDe4, "L102a", Ou("pMixGN", "qMixGN"), 0, 6, Opcional, comb.pMixGN,
                         "Percentual de gás natural");
    xml.Campo(tcEsp, "L103", "CODIF", 0, 21, Opcional, comb.CODIF, "Código de autorização CODIF");
    xml.Campo(tcDe4, "L104", "qTemp", 1, 16, Opcional, comb.qTemp, "Quantidade à temperatura ambiente");

    // True only below layout 2 and with some ICMS amount filled; from layout 2 on it is false
    // whatever the amounts. It chooses where the state of consumption goes: directly under `comb`
    // from comb.UFcons, or inside ICMSCons from that group's own UFcons.
    const bool comICMS = xml.Versao() < 2 && TemICMSDeCombustivel(comb);
    xml.Se(!comICMS).UF("L120", "UFCons", Obrigatorio, comb.UFcons, "UF de consumo");
    xml.Se(Algum({comb.CIDE.qBCProd, comb.CIDE.vAliqProd, comb.CIDE.vCIDE})).Grupo("CIDE", "L105", [&] {
        xml.Campo(tcDe4, "L106", "qBCProd", 1, 16, Obrigatorio, comb.CIDE.qBCProd, "Base da CIDE");
        xml.Campo(tcDe4, "L107", "vAliqProd", 1, 15, Obrigatorio, comb.CIDE.vAliqProd, "Alíquota da CIDE");
        xml.Dinheiro("L108", "vCIDE", Obrigatorio, comb.CIDE.vCIDE, "Valor da CIDE");
    });
    // A pump nozzle number above zero marks the meter readings as present. The readings themselves
    // are not tested, so a reading of zero is no obstacle.
    xml.Se(!comICMS && comb.encerrante.nBico > 0).Grupo("encerrante", "LA11", [&] {
        DescreverEncerrante(xml, comb.encerrante);
    });
    DescreverICMSDeCombustivel(xml.Se(comICMS), comb.ICMS, comb.ICMSInter, comb.ICMSCons);
}

void DescreverMercadoria(const LeiauteNFe& xml, TProd& prod)
{
    // Only the first item of an NFC-e in homologação gets the fixed sentence. Item 2 of the same
    // note keeps its xProd, and so do the items of an NF-e, where the recipient's name carries the
    // notice instead.
    const bool deTeste = xml.EhNFCe() && xml.EmHomologacao() && prod.nItem == 1;
    const QString descricao =
        deTeste ? "NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL" : prod.xProd;
    const bool desde200 = xml.Versao() >= 2;
    // The commercial and the taxable unit values share this choice: tcDe10 from layout 2, tcDe4
    // before it. Changing it for one alone would describe the two prices with different precision.
    const TdfeTipoCampo unitario = desde200 ? tcDe10 : tcDe4;

    xml.Campo(tcStr, "I02", "cProd", 1, 60, Obrigatorio, prod.cProd, "Código do produto");
    xml.Campo(tcStr, "I03", "cEAN", 0, 14, Obrigatorio, prod.cEAN, "Código de barras");
    xml.Campo(tcStr, "I04", "xProd", 1, 120, Obrigatorio, EscritoComo(prod.xProd, descricao), "Descrição do produto");
    // The length runs from 2 to 8, so the short form of the code passes as well as the full one.
    // Below layout 2 the code may be missing altogether.
    xml.Campo(tcStr, "I05", "NCM", 2, 8, ObrigatorioSe(desde200), prod.NCM, "Código NCM");
    DescreverNVE(xml, prod.NVE);
    xml.Campo(tcStr, "I05w", "CEST", 7, 7, Opcional, Digitos(prod.CEST), "Código CEST");
    // The scale of production, its maker and the code of a tax benefit, which the model does not keep.
    for (const char* tag : {"indEscala", "CNPJFab", "cBenef"})
        xml.ConhecerNoTipo(tag);
    xml.Campo(tcStr, "I06", "EXTIPI", 2, 3, Opcional, prod.EXTIPI, "Exceção da TIPI");
    xml.Campo(tcEsp, "I08", "CFOP", 4, 4, Obrigatorio, Digitos(prod.CFOP), "CFOP");
    xml.Campo(tcStr, "I09", "uCom", 1, 6, Obrigatorio, prod.uCom, "Unidade comercial");
    xml.Campo(tcDe4, "I10", "qCom", 0, 15, Obrigatorio, prod.qCom, "Quantidade comercial");
    xml.Campo(unitario, "I10a", "vUnCom", 0, 21, Obrigatorio, prod.vUnCom, "Valor unitário comercial");
    xml.Dinheiro("I11", "vProd", Obrigatorio, prod.vProd, "Valor bruto");
    xml.Campo(tcStr, "I12", "cEANTrib", 0, 14, Obrigatorio, prod.cEANTrib, "Código de barras da unidade tributável");
    xml.Campo(tcStr, "I13", "uTrib", 1, 6, Obrigatorio, prod.uTrib, "Unidade tributável");
    xml.Campo(tcDe4, "I14", "qTrib", 0, 15, Obrigatorio, prod.qTrib, "Quantidade tributável");
    xml.Campo(unitario, "I14a", "vUnTrib", 0, 21, Obrigatorio, prod.vUnTrib, "Valor unitário de tributação");
    xml.Dinheiro("I15", "vFrete", Opcional, prod.vFrete, "Frete");
    xml.Dinheiro("I16", "vSeg", Opcional, prod.vSeg, "Seguro");
    xml.Dinheiro("I17", "vDesc", Opcional, prod.vDesc, "Desconto");
    xml.Dinheiro("I17a", "vOutro", Opcional, prod.vOutro, "Outras despesas");
    xml.Desde(2).Codigo("I17b", "indTot", prod.IndTot, "Compõe o total da nota");
}

} // namespace

void DescreverProduto(const LeiauteNFe& xml, TProd& prod)
{
    // Comes first because the product's basic fields precede the lists and details in the XML.
    DescreverMercadoria(xml, prod);
    xml.Lista("DI", "I18", prod.DI, [&](TDI& di) { DescreverImportacao(xml, di); })
        .NoMaximo(100, "Declarações de importação");
    xml.Lista("detExport", "I50", prod.detExport, [&](TdetExport& detalhe) { DescreverExportacao(xml, detalhe); })
        .NoMaximo(500, "Detalhes da exportação");
    // I30 and I31 come after I50 on purpose: on a write the sequence of the calls places the
    // elements, not the numbering of the IDs. Sorting these lines by ID would move the order
    // fields ahead of detExport.
    xml.Campo(tcStr, "I30", "xPed", 1, 15, Opcional, prod.xPed, "Pedido de compra");
    xml.Campo(tcStr, "I31", "nItemPed", 1, 6, Opcional, Digitos(prod.nItemPed), "Item do pedido de compra");
    xml.Campo(tcStr, "I70", "nFCI", 36, 36, Opcional, prod.nFCI, "Número de controle da FCI");

    // The lambda uses the plain `xml`, since the limit to layout 4 is set on the list that calls
    // it. It also makes the unkept tag known once for each batch, inside the batch's own group.
    const auto descreverRastro = [&](Trastro& lote) {
        DescreverLote(xml, {"I81", "I82", "I83", "I84"}, lote);
        // The code of aggregation, which the model does not keep.
        xml.ConhecerNoTipo("cAgreg");
    };
    // The counterpart of the batch fields under `med`: from layout 4 batches are listed here for
    // any product, before it they are described only inside a medicine.
    xml.Desde(4).Lista("rastro", "I80", prod.rastro, descreverRastro).NoMaximo(500, "Lotes");
    // The chassis alone marks the item as a vehicle; other vehicle data without it does not open
    // the group.
    xml.Se(Algum({prod.veicProd.chassi})).Grupo("veicProd", "J01", [&] { DescreverVeiculo(xml, prod.veicProd); });
    xml.Lista("med", "K01", prod.med, [&](Tmed& med) { DescreverMedicamento(xml, med); }).NoMaximo(500, "Medicamentos");
    xml.Lista("arma", "L01", prod.arma, [&](Tarma& arma) { DescreverArma(xml, arma); }).NoMaximo(500, "Armas");
    // A fuel is recognised by an ANP code above zero. With the code at zero, nothing else in
    // `comb` opens the group.
    xml.Se(prod.comb.cProdANP > 0).Grupo("comb", "L01", [&] { DescreverCombustivel(xml, prod.comb); });
    xml.Se(Algum({prod.nRECOPI}))
        .Campo(tcStr, "L109", "nRECOPI", 20, 20, Opcional, prod.nRECOPI, "Número do RECOPI")
        .Exigir(ValidaRECOPI);
}

} // namespace velvora::nfe
