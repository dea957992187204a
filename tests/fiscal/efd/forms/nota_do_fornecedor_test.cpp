// A supplier's NF-e as the books keep it: imported in the purchase window, its new products registered there, and then
// written in the month's EFD, whose lines are read apart from the program.
#include "support/app/programa.h"
#include "support/efd/efd_lida.h"

#include <QDir>

namespace velvora::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QByteArray gtin = "7891000100103";

/// An interstate sale from a supplier in Minas Gerais: series 1, paid in cash, freight by the buyer, two items under
/// the supplier's exit CFOP, the first with a GTIN and the second with none.
QByteArray NotaDoFornecedor()
{
    const auto item = [](int numero, const QByteArray& cEAN, const QByteArray& descricao) {
        return "<det nItem=\"" + QByteArray::number(numero) + "\"><prod><cProd>F" + QByteArray::number(numero) +
               "</cProd><cEAN>" + cEAN + "</cEAN><xProd>" + descricao +
               "</xProd><NCM>07133399</NCM><CFOP>6102</CFOP><uCom>UN</uCom><qCom>10</qCom><vUnCom>5.00</vUnCom>"
               "<vProd>50.00</vProd></prod><imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST><vBC>50.00</vBC>"
               "<pICMS>12.00</pICMS><vICMS>6.00</vICMS></ICMS00></ICMS></imposto></det>";
    };
    const QByteArray chave = "31240312345678000195550010000043211000043210";
    return "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><NFe><infNFe versao=\"4.00\" Id=\"NFe" +
           chave +
           "\"><ide><cUF>31</cUF><natOp>VENDA DE MERCADORIA</natOp><mod>55</mod><serie>1</serie><nNF>4321</nNF>"
           "<dhEmi>2024-03-11T09:00:00-03:00</dhEmi><tpNF>1</tpNF></ide><emit><CNPJ>12345678000195</CNPJ>"
           "<xNome>DISTRIBUIDORA MINEIRA</xNome><enderEmit><xLgr>RUA A</xLgr><nro>1</nro><xBairro>CENTRO</xBairro>"
           "<cMun>3106200</cMun><xMun>BELO HORIZONTE</xMun><UF>MG</UF><CEP>30110000</CEP></enderEmit></emit>" +
           item(1, gtin, "FEIJAO CARIOCA") + item(2, "SEM GTIN", "FEIJAO PRETO") +
           "<total><ICMSTot><vBC>100.00</vBC><vICMS>12.00</vICMS><vProd>100.00</vProd><vNF>100.00</vNF></ICMSTot>"
           "</total><transp><modFrete>1</modFrete></transp><pag><detPag><tPag>01</tPag><vPag>100.00</vPag></detPag>"
           "</pag></infNFe></NFe><protNFe versao=\"4.00\"><infProt><tpAmb>1</tpAmb><chNFe>" +
           chave +
           "</chNFe><dhRecbto>2024-03-11T09:01:00-03:00</dhRecbto><nProt>131240000000001</nProt>"
           "<cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe></nfeProc>";
}

class NotaDoFornecedorNoSped : public TesteDoPrograma {
protected:
    void SetUp() override
    {
        Instala([](InstalacaoDeTeste& loja) {
            const int compra = loja.db.Insert("classificacao", {{"DESCRICAO", "COMPRA"}, {"TIPO_MOVIMENTO", 0}});
            const int dinheiro = loja.db.Insert("forma_pagto", {{"DESCRICAO", "DINHEIRO"}, {"FORMA_PAGTO", "0"}});
            loja.Configurar({{"ID_CLASS_COMPRA", compra}, {"ID_FP_COMPRA", dinheiro}, {"GERAR_GTIN", "S"}});
            loja.db.Insert("contato", {{"NOME", "DISTRIBUIDORA MINEIRA"},
                                       {"CNPJ_CPF", "12.345.678/0001-95"},
                                       {"UF_END", "MG"},
                                       {"CODCIDADE", "3106200"}});
        });
        Inicia();
        Entra();
    }

    void Importa()
    {
        operador.Menu("Compra de Mercadorias");
        operador.Menu("Importar arquivo XML NF-e");
        operador.EscolheArquivo(pasta.Gravar("nota.xml", NotaDoFornecedor()));
        for (int item = 0; item < 2; ++item) {
            operador.Nao(); // not sought by hand
            operador.Sim(); // registered from the note
            operador.Preenche("PRECO_VENDA", "9");
            operador.Tecla(Qt::Key_F4);
        }
        operador.FechaJanela();
    }

    EfdLida GeraOMes()
    {
        operador.Menu("GeradorSPEDFiscaleConstrinuies1");
        operador.Preenche("Senha de Acesso", "582");
        operador.Tecla(Qt::Key_Return);
        operador.Aba("2 - Configurações");
        operador.Preenche("Pasta para gravação do arquivo", destino.Caminho());
        operador.Clica("F2 - Grava Configuração");
        operador.Preenche("Cód.Empresa", "1");
        operador.Preenche("De", "01/03/2024");
        operador.Preenche("à", "31/03/2024");
        operador.Aba("SPED ICMS/IPI (EFD)");
        operador.Clica("F2 - Gerar Arquivo SPED");
        // The only question is the missing accountant's: no entry note is named for an exit CFOP.
        EXPECT_THAT(operador.Sim(), Contem("dados do contador"));
        const QStringList arquivos = QDir(destino.Caminho()).entryList(QDir::Files);
        EXPECT_THAT(operador.Ok(), Contem("sucesso"));
        EfdLida efd(destino.Caminho(arquivos.value(0)));
        EXPECT_THAT(efd.Problemas(), IsEmpty());
        return efd;
    }

    PastaTemporaria destino;
};

TEST_F(NotaDoFornecedorNoSped, TheEntryCfopsTheRealGtinsAndTheNotesPaymentFreightAndSeriesAreWritten)
{
    Importa();
    const EfdLida efd = GeraOMes();

    // SER, NUM_DOC, IND_PGTO in cash, IND_FRT by the recipient.
    EXPECT_THAT(efd.Campos("C100", {7, 8, 13, 17}), ElementsAre("1 4321 0 1"));
    EXPECT_THAT(efd.Campos("C170", {11}), ElementsAre("2102", "2102"));
    EXPECT_THAT(efd.Campos("C190", {3}), ElementsAre("2102"));
    // The product saved without a bar code got the register's own code, which is no GTIN.
    EXPECT_THAT(efd.Campos("0200", {3, 4}), ElementsAre("FEIJAO CARIOCA " + gtin, "FEIJAO PRETO "));
    const Row semGtin = Db().SelectRow("select id, ean13 from produtos where descricao = 'FEIJAO PRETO'");
    EXPECT_EQ(semGtin["EAN13"].Text(), semGtin["ID"].Text().rightJustified(13, '0'));
}

} // namespace
} // namespace velvora::test
