/*
 * Connects a SAT component to the library that plays the device, and supplies a sale and a
 * cancellation to work with. Constructing AparelhoSat loads the library and resets the bench both
 * sides share; Liga then configures and initialises a component against it. PreencheVenda fills
 * that component's CFe, whose values the device completes and signs when it is sent.
 */
#include "support/sat/sat_de_teste.h"

#include "support/net/certificados_de_teste.h"

namespace velvora::test {

using namespace sat;

namespace {

// The reference points into cfe.Det, so finish with it before adding the next item.
TProd& NovoItem(TCFe& cfe, const QString& codigo, const QString& descricao, double quantidade, double preco)
{
    TDet& item = cfe.Det.emplace_back();
    // Taken after the insertion, so numbering starts at 1.
    item.nItem = int(cfe.Det.size());
    item.Imposto.ICMS.CSOSN = csosn102;
    item.Imposto.PIS.CST = pis49;
    item.Imposto.COFINS.CST = cof49;
    item.Prod.cProd = codigo;
    item.Prod.xProd = descricao;
    item.Prod.CFOP = "5.102";
    item.Prod.uCom = "UN";
    item.Prod.qCom = Currency(quantidade);
    item.Prod.vUnCom = preco;
    return item.Prod;
}

} // namespace

// The members' declaration order matters: the library must be loaded before its Bancada function
// can be looked up. The reset puts the counter back to 4566, which makes kChaveDaVenda the key of
// the first sale.
AparelhoSat::AparelhoSat() : biblioteca_(Arquivo()), bancada_(biblioteca_.Funcao<BancadaDoSat*()>("Bancada")())
{
    // Issued once per process and shared by every device, while each device writes its own copy to
    // its folder.
    static const QByteArray pfx = AutoridadeDeTeste::Padrao().EmitirPfx();
    *bancada_ = {};
    bancada_->certificado = pasta_.Gravar("sat.pfx", pfx);
    bancada_->senha = PedidoDeCertificado().Senha;
}

QString AparelhoSat::Arquivo()
{
    return BIBLIOTECA_DO_SAT;
}

QString AparelhoSat::ArquivoSemExtrairLogs()
{
    return BIBLIOTECA_INCOMPLETA;
}

void AparelhoSat::Liga(TVEVaSAT& componente) const
{
    componente.SetModelo(satDinamico_stdcall);
    componente.SetNomeDLL(Arquivo());
    componente.OnGetcodigoDeAtivacao = [] { return BancadaDoSat::kCodigoDeAtivacao; };
    // 258 bytes make exactly 344 characters in Base64.
    componente.OnGetsignAC = [] { return QByteArray(258, 's').toBase64(); };
    componente.Config.SetEhUTF8(true);
    componente.Config.ide_CNPJ = "16716114000172";
    componente.Config.ide_numeroCaixa = 1;
    // Without punctuation this is the CNPJ that the device writes into each key; another one here
    // would make key and emitter differ.
    componente.Config.emit_CNPJ = "11.222.333/0001-81";
    componente.Config.emit_IE = "110.042.490.114";
    componente.Inicializar();
}

void PreencheVenda(TVEVaSAT& componente)
{
    componente.InicializaCFe();
    TCFe& cfe = componente.CFe;
    cfe.Dest = {"12345678909", "Maria & Filhos"};
    cfe.Entrega = {"Rua das Flores", "7", "", "Centro", "Santos", "SP"};

    TProd& gasolina = NovoItem(cfe, "1", "GASOLINA COMUM", 25.5, 5.899);
    gasolina.uCom = "L";
    gasolina.EhCombustivel = true;
    // The last item is still the fuel here, so this must come before the next NovoItem.
    cfe.Det.back().Imposto.vItem12741 = Currency(40.61);
    NovoItem(cfe, "204", "ÓLEO 20W50 1L", 1, 42.9).vDesc = Currency(2.9);
    NovoItem(cfe, "77", "ÁGUA MINERAL", 3, 3.5).vOutro = Currency(1.32);

    cfe.Total.vCFeLei12741 = Currency(40.61);
    // 210.00 paid against a total of 202.24, so the device works out 7.76 of change.
    cfe.Pagto.MP = {{mpDinheiro, 150}, {mpCartaodeDebito, 60, 25}};
    cfe.InfAdic.infCpl = "Placa  ABC1D23;Volte sempre";
}

QByteArray CancelamentoCompleto()
{
    // The signatures have the lengths that the device uses, 344 and 441. The sale is dated one day
    // before the cancellation, so a mix-up of the two dates shows.
    return QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?>
<CFeCanc>
<infCFe versao="0.07" Id="CFe35240311222333000181599000040190045671234562" chCanc="CFe35240311222333000181599000040190045661234560">
<dEmi>20240315</dEmi><hEmi>103000</hEmi>
<ide><cUF>35</cUF><cNF>123456</cNF><mod>59</mod><nserieSAT>900004019</nserieSAT><nCFe>004567</nCFe>
<dEmi>20240316</dEmi><hEmi>103500</hEmi><cDV>2</cDV><CNPJ>16716114000172</CNPJ><signAC>)") +
           QByteArray(344, 'A') + "</signAC><assinaturaQRCODE>" + QByteArray(441, 'Q') +
           R"(</assinaturaQRCODE><numeroCaixa>001</numeroCaixa></ide>
<emit><CNPJ>11222333000181</CNPJ><xNome>Loja</xNome><xFant>Loja do Centro</xFant><enderEmit><xLgr>Rua A</xLgr>
<nro>10</nro><xCpl>Fundos</xCpl><xBairro>Centro</xBairro><xMun>Santos</xMun><CEP>11010000</CEP></enderEmit>
<IE>110042490114</IE><IM>12345</IM></emit>
<dest><CPF>12345678909</CPF></dest>
<total><vCFe>2.40</vCFe></total>
<infAdic><obsFisco xCampo="campo"><xTexto>texto</xTexto></obsFisco></infAdic>
</infCFe>
</CFeCanc>
)";
}

} // namespace velvora::test
