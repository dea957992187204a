#include "support/nfe/impressos/exemplos.h"

#include "support/nfe/notas.h"

namespace velvora::test {

using namespace nfe;

TNFe Autorizada(TNFe nota)
{
    nota.Ide.tpAmb = taProducao;
    TNFeW(nota).GerarXml();
    nota.signature.DigestValue = "yzGYhUx1/XYYzksWB+fPR3Qc50c=";
    nota.procNFe.nProt = "135240000012345";
    nota.procNFe.dhRecbto = nota.Ide.dEmi.addSecs(5);
    nota.procNFe.cStat = 100;
    return nota;
}

TNFe NotaCompleta(int itens)
{
    TNFe nota = NotaDeExemplo(itens);
    for (TDet& item : nota.Det) {
        item.Prod.vUnCom = item.Prod.vUnTrib = 500 + item.Prod.nItem;
        item.Prod.vProd = item.Prod.qCom * item.Prod.vUnCom;
        item.Imposto.ICMS.vBC = item.Prod.vProd;
        item.Imposto.ICMS.vICMS = item.Prod.vProd * 0.18;
    }
    nota.Det.front().Prod.xProd = "Gasolina comum";
    nota.Det.front().Prod.comb = {.cProdANP = 320102001, .UFcons = "SP", .encerrante = {3, 1, 2, 15000, 15002}};
    Totalizar(nota);

    const Currency total = nota.Total.ICMSTot.vNF;
    nota.Total.ICMSTot.vTotTrib = total / 4;
    nota.Ide.indPag = ipPrazo;
    nota.Ide.dSaiEnt = nota.Ide.dEmi.addSecs(3600);
    nota.Emit.EnderEmit.fone = "1133334444";
    nota.Cobr.Fat = {"123", total, 0, total};
    for (int parcela = 1; parcela <= 5; ++parcela)
        nota.Cobr.Dup.push_back({QString("123/%1").arg(parcela), nota.Ide.dEmi.date().addMonths(parcela), total / 5});
    nota.Transp = {.modFrete = mfContaEmitente,
                   .Transporta = {"11444777000161", "Transportes Rápidos Ltda", "110042490114",
                                  "Rodovia Anhanguera, km 52", "Jundiaí", "SP"},
                   .veicTransp = {"ABC1234", "SP", "12345678"},
                   .Vol = {{12, "Caixa", "Exemplo", "1 a 12", 118, 124}}};
    nota.Entrega = {"11444777000161", "Rua do Depósito", "40", {}, "Distrito Industrial", 3509502, "Campinas", "SP"};
    nota.InfAdic.infCpl = "Pedido 4521;Entregar em horário comercial.";
    return Autorizada(nota);
}

TNFe NFCeCompleta()
{
    TNFe nota = NFCeDeExemplo(3);
    nota.Emit.xFant = "Mercado Exemplo";
    nota.Det[0].Prod.vDesc = 1;
    nota.Det[1].Prod.vDesc = 2;
    nota.Det[1].Prod.vOutro = 3;
    Totalizar(nota);
    nota.Total.ICMSTot.vNF += nota.Total.ICMSTot.vOutro = 3;
    nota.Total.ICMSTot.vTotTrib = Currency(7.35);
    nota.Dest.CNPJCPF = "12345678909";
    nota.Dest.xNome = "Maria da Conceição";
    nota.pag = {{.tPag = fpDinheiro, .vPag = 10}, {.tPag = fpCartaoDebito, .vPag = 20}};
    nota.InfAdic.infCpl = "Obrigado pela preferência;Volte sempre";
    return Autorizada(nota);
}

TEventoDoLote CartaRegistrada(const QString& chave)
{
    TEventoDoLote carta;
    carta.InfEvento.id = IdDoEvento(teCCe, chave, 1);
    carta.InfEvento.chNFe = chave;
    carta.InfEvento.nSeqEvento = 1;
    carta.InfEvento.dhEvento = carta.RetInfEvento.dhRegEvento = QDateTime({2024, 3, 18}, {9, 5});
    carta.InfEvento.detEvento.xCorrecao = "Onde se lê 12 caixas, leia-se 14 caixas.;Peso bruto: 130 kg.";
    carta.RetInfEvento.cStat = 135;
    carta.RetInfEvento.xMotivo = "Evento registrado e vinculado a NF-e";
    carta.RetInfEvento.nProt = "135240000054321";
    return carta;
}

TRetInutNFe InutilizacaoHomologada()
{
    TRetInutNFe resposta;
    resposta.Id = "ID35241122233300018155001000000124000000130";
    resposta.versao = "3.10";
    resposta.verAplic = "SP_NFE_PL_008i2";
    resposta.cStat = kInutilizacaoHomologada;
    resposta.xMotivo = "Inutilização de número homologado";
    resposta.cUF = 35;
    resposta.ano = 24;
    resposta.CNPJ = kCnpjDoEmitente;
    resposta.Modelo = kModeloNFe;
    resposta.Serie = 1;
    resposta.nNFIni = 124;
    resposta.nNFFin = 130;
    resposta.xJust = "Numeração saltada por falha na troca do computador do faturamento.";
    resposta.dhRecbto = QDateTime({2024, 3, 20}, {14, 0});
    resposta.nProt = "135240000067890";
    return resposta;
}

} // namespace velvora::test
