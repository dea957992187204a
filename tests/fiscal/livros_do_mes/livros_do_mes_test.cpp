// A month of a shop with a fuel station, traded through the program, and a company under the Simples Nacional beside
// it: every file of the month holds to the layouts' sums, balances and tables, and the two profiles of the EFD give one
// assessment.
#include "base/numeros.h"
#include "base/texto.h"
#include "commercial/compras/importacao/nota_do_fornecedor.h"
#include "mes_fiscal.h"
#include "sample_db/mes_de_negocios.h"

#include <QFile>
#include <QRegularExpression>

namespace velvora::test {
namespace {

using regras::Leiaute;

const QString cnpjDoFornecedor = "22333444000181";

// From Minas Gerais, series 2: two items sold for resale, the second under ST, with IPI on both, the freight and
// insurance spread over them, a discount on the first, and PIS and COFINS of CST 01.
QByteArray NotaDoFornecedor()
{
    const auto item = [](int n, const char* cfop, const char* icms, const char* prod, const char* impostos) {
        return QByteArray("<det nItem=\"") + QByteArray::number(n) + "\"><prod><cProd>F" + QByteArray::number(n) +
               "</cProd><cEAN>SEM GTIN</cEAN><xProd>MERCADORIA " + QByteArray::number(n) +
               "</xProd><NCM>07133399</NCM><CFOP>" + cfop + "</CFOP><uCom>UN</uCom>" + prod + "</prod><imposto><ICMS>" +
               icms + "</ICMS>" + impostos + "</imposto></det>";
    };
    return NotaDeMinas(
        cnpjDoFornecedor, "DISTRIBUIDORA MINEIRA", 2, 4321, 15,
        item(1, "6102",
             "<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>205.00</vBC><pICMS>12.00</pICMS>"
             "<vICMS>24.60</vICMS></ICMS00>",
             "<qCom>10</qCom><vUnCom>20.00</vUnCom><vProd>200.00</vProd><vFrete>12.00</vFrete><vSeg>3.00</vSeg>"
             "<vDesc>10.00</vDesc>",
             "<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>200.00</vBC><pIPI>10.00</pIPI><vIPI>20.00</vIPI>"
             "</IPITrib></IPI><PIS><PISAliq><CST>01</CST><vBC>190.00</vBC><pPIS>1.65</pPIS><vPIS>3.14</vPIS>"
             "</PISAliq></PIS><COFINS><COFINSAliq><CST>01</CST><vBC>190.00</vBC><pCOFINS>7.60</pCOFINS>"
             "<vCOFINS>14.44</vCOFINS></COFINSAliq></COFINS>") +
            item(2, "6401",
                 "<ICMS10><orig>0</orig><CST>10</CST><modBC>3</modBC><vBC>108.00</vBC><pICMS>12.00</pICMS>"
                 "<vICMS>12.96</vICMS><modBCST>4</modBCST><vBCST>162.00</vBCST><pICMSST>18.00</pICMSST>"
                 "<vICMSST>16.20</vICMSST></ICMS10>",
                 "<qCom>5</qCom><vUnCom>20.00</vUnCom><vProd>100.00</vProd><vFrete>6.00</vFrete><vSeg>2.00</vSeg>",
                 "<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>100.00</vBC><pIPI>5.00</pIPI><vIPI>5.00</vIPI>"
                 "</IPITrib></IPI><PIS><PISAliq><CST>01</CST><vBC>60.00</vBC><pPIS>1.65</pPIS><vPIS>0.99</vPIS>"
                 "</PISAliq></PIS><COFINS><COFINSAliq><CST>01</CST><vBC>60.00</vBC><pCOFINS>7.60</pCOFINS>"
                 "<vCOFINS>4.56</vCOFINS></COFINSAliq></COFINS>") +
            "<total><ICMSTot><vBC>313.00</vBC><vICMS>37.56</vICMS><vBCST>162.00</vBCST><vST>16.20</vST>"
            "<vProd>300.00</vProd><vFrete>18.00</vFrete><vSeg>5.00</vSeg><vDesc>10.00</vDesc><vIPI>25.00</vIPI>"
            "<vPIS>4.13</vPIS><vCOFINS>19.00</vCOFINS><vOutro>0.00</vOutro><vNF>354.20</vNF></ICMSTot></total>"
            "<transp><modFrete>0</modFrete></transp><pag><detPag><tPag>01</tPag><vPag>354.20</vPag></detPag></pag>");
}

// The same note as the supplier sent it before the authority's answer: the NFe alone, without its protocol.
QByteArray NotaSemProtocolo()
{
    const QByteArray processada = NotaDoFornecedor();
    const qsizetype inicio = processada.indexOf("<NFe>"), fim = processada.indexOf("</NFe>") + 6;
    return "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">" + processada.mid(inicio + 5, fim - inicio - 5);
}

class LivrosDoMes : public MesFiscal {
protected:
    int ImportaNotaDoFornecedor(const QByteArray& conteudo = NotaDoFornecedor())
    {
        const int fornecedor = db.Insert("contato", {{"NOME", "DISTRIBUIDORA MINEIRA"},
                                                     {"CNPJ_CPF", "22.333.444/0001-81"},
                                                     {"INSC_RG", "0011111111"},
                                                     {"UF_END", "MG"},
                                                     {"UF_END_ENT", "MG"},
                                                     {"CODCIDADE", "3106200"}});
        const std::vector<nfe::TNFe> notas = LerNotasDoFornecedor(pasta.Gravar("fornecedor.xml", conteudo));
        EXPECT_EQ(notas.size(), 1u);
        Compras compras{ctx};
        ImportaNota(compras, notas.at(0), fornecedor,
                    {Produto("VINHO TINTO SECO 750ML"), Produto("REFRIGERANTE DE GUARANÁ 2L")});
        compras.Finalizar();
        return fornecedor;
    }

    // The shop's own NF-e to a customer in Minas Gerais: goods that bear IPI, goods under ST (CST 010 there), and
    // a note of both with other expenses and a discount on its header, which it gives.
    int VendeParaMinas()
    {
        const int mineiro = db.Scalar("select id from contato where cnpj_cpf = '19131243000197'").Int();
        const int vinho = Produto("VINHO TINTO SECO 750ML"), guarana = Produto("REFRIGERANTE DE GUARANÁ 2L");
        Fatura(1, {2024, 2, 21}, mineiro, amostraDeVenda, {{vinho, 3}});
        Fatura(1, {2024, 2, 22}, mineiro, amostraDeVenda, {{guarana, 12}});
        return Fatura(1, {2024, 2, 23}, mineiro, amostraDeVenda, {{vinho, 2}, {guarana, 5}},
                      {{"OUTRAS_DESPESAS", 7.35}, {"DESCONTO", 2.5}});
    }

    // Part of the imported goods sent back to the supplier, under a return classification.
    void DevolveAoFornecedor(int fornecedor)
    {
        const int devolucao = db.Insert("classificacao", {{"DESCRICAO", "DEVOLUCAO DE COMPRA"},
                                                          {"TIPO", 0},
                                                          {"TIPO_MOVIMENTO", 1},
                                                          {"BAIXAR_ESTOQUE", "S"},
                                                          {"MODELO", "55"},
                                                          {"DEVOLUCAO", "S"},
                                                          {"CFOP", "6202"},
                                                          {"NATOP", "DEVOLUCAO DE COMPRA"}});
        Fatura(1, {2024, 2, 20}, fornecedor, devolucao, {{Produto("VINHO TINTO SECO 750ML"), 2}});
    }

    /// The fields of each line of the register, joined by blanks, under the documents of the supplier's that
    /// come in (`operacao` "0") or go out ("1").
    QStringList DoFornecedor(const QString& caminho, const QString& registro, std::initializer_list<int> campos,
                             const QString& operacao)
    {
        const QStringList linhas = QString::fromLatin1(Conteudo(caminho)).split("\r\n");
        QStringList participantes;
        for (const QString& linha : linhas)
            if (linha.startsWith("|0150|") && linha.section('|', 5, 5) == cnpjDoFornecedor)
                participantes << linha.section('|', 2, 2);
        QStringList achados;
        bool dele = false;
        for (const QString& linha : linhas) {
            if (linha.startsWith("|C100|"))
                dele = linha.section('|', 2, 2) == operacao && participantes.contains(linha.section('|', 4, 4));
            if (!dele || !linha.startsWith('|' + registro + '|'))
                continue;
            QStringList valores;
            for (int campo : campos)
                valores << linha.section('|', campo, campo);
            achados << valores.join(' ');
        }
        return achados;
    }
};

TEST_F(LivrosDoMes, EveryFileAddsUpInEveryProfileForEveryCompany)
{
    amostra::CriaMesFiscal(ctx);
    DevolveAoFornecedor(ImportaNotaDoFornecedor());
    const int comDespesas = VendeParaMinas();
    const int simples = EmpresaDoSimples();

    const QString perfilA = Efd(1, 0), perfilB = Efd(1, 1);
    Conferir(Leiaute::EfdIcmsIpi, perfilA, "EFD ICMS/IPI, perfil A");
    Conferir(Leiaute::EfdIcmsIpi, perfilB, "EFD ICMS/IPI, perfil B");
    // The month holds what the rules are about: own notes with IPI, with ST and with other expenses, coupons with a
    // discount, and profile B's items of the totalizers.
    const auto registros = [&](const QString& caminho, const QString& codigo) {
        return QString::fromLatin1(Conteudo(caminho)).split("\r\n").filter(QRegularExpression('^' + codigo));
    };
    const auto valor = [](const QString& linha, int campo) {
        return linha.section('|', campo, campo).replace(',', '.').toDouble();
    };
    const auto algumCom = [&](const QStringList& linhas, int campo) {
        return std::ranges::any_of(linhas, [&](const QString& linha) { return valor(linha, campo) > 0; });
    };
    const QStringList vendas = registros(perfilA, "\\|C100\\|1\\|0\\|");
    EXPECT_TRUE(algumCom(vendas, 25)) << "NF-e própria com IPI";
    EXPECT_TRUE(algumCom(vendas, 24)) << "NF-e própria com ST";
    // The note with other expenses declares the whole of what the order charged, with its IPI and ST.
    const Row pedido = db.SelectRow("select numero_doc, valor_total + valor_ipi + valor_icms_st total, outras_despesas "
                                    "from pedido where id = :id",
                                    {{"id", comDespesas}});
    const QStringList nota =
        vendas.filter(QRegularExpression("^(\\|[^|]*){7}\\|" + QString::number(pedido["NUMERO_DOC"].Int()) + "\\|"));
    ASSERT_EQ(nota.size(), 1);
    EXPECT_EQ(Currency(valor(nota[0], 12)), pedido["TOTAL"].Money()) << nota[0].toStdString();
    EXPECT_EQ(Currency(valor(nota[0], 20)), pedido["OUTRAS_DESPESAS"].Money()) << nota[0].toStdString();
    EXPECT_TRUE(db.Exists("select 1 from pedido where coo > 0 and desconto > 0 and cancelado = 'N' and "
                          "data_entrega between '2024-02-01' and '2024-02-29'"))
        << "cupons com desconto";
    EXPECT_FALSE(registros(perfilB, "\\|C425\\|").isEmpty());
    // The supplier's note is bought for resale, its ST item under the entry CFOP of goods already taxed by
    // substitution, and the goods returned to the supplier go back as a return of a purchase, not as a sale.
    EXPECT_THAT(DoFornecedor(perfilA, "C190", {2, 3}, "0"), testing::UnorderedElementsAre("000 2102", "010 2403"));
    EXPECT_THAT(DoFornecedor(perfilA, "C190", {3}, "1"),
                testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::Eq(QString("6202")))));
    EXPECT_FALSE(Conteudo(perfilA).contains("33444555000181")) << "documentos da outra empresa";
    const auto apuracoes = regras::CompararE110(Conteudo(perfilA), Conteudo(perfilB));
    EXPECT_TRUE(apuracoes.empty()) << regras::Relatar(apuracoes).toStdString();
    opcoes.empresa = 1;
    opcoes.arquivo = "contribuicoes_1.txt";
    Conferir(Leiaute::EfdContribuicoes, fiscal::GeraEfdContribuicoes(db, relogio, ajustes, opcoes),
             "EFD-Contribuições");
    Conferir(Leiaute::Sef2, Sef2(1), "SEF2");
    Conferir(Leiaute::Sintegra, Sintegra(1), "Sintegra");

    const regras::Contexto doSimples{.simplesNacional = true};
    const QString efdDoSimples = Efd(simples, 0);
    Conferir(Leiaute::EfdIcmsIpi, efdDoSimples, "EFD ICMS/IPI do Simples", doSimples);
    // Its books hold neither the other company's station nor its documents.
    EXPECT_FALSE(Conteudo(efdDoSimples).contains("|1300|")) << "registros 1300 de um posto que não é seu";
    const QStringList r1010 =
        QString::fromLatin1(Conteudo(efdDoSimples)).split("\r\n").filter(QRegularExpression("^\\|1010\\|"));
    ASSERT_EQ(r1010.size(), 1);
    EXPECT_EQ(r1010[0].section('|', 4, 4), "N") << "IND_COMB de quem não vende combustível: " << r1010[0].toStdString();
    Conferir(Leiaute::Sef2, Sef2(simples), "SEF2 do Simples", doSimples);
    Conferir(Leiaute::Sintegra, Sintegra(simples), "Sintegra do Simples", doSimples);
}

// A sale NF-e and an NFC-e that the authority cancelled are declared as cancelled and assessed nowhere, and a CT-e
// taken as a purchase's freight is booked as a freight bill, with its own ICMS as a credit, in every file.
TEST_F(LivrosDoMes, CancelledNotesAndAFreightBillAreBookedAsTheyStand)
{
    amostra::CriaMesFiscal(ctx);
    const auto linhas = [&](const QString& caminho, const QString& codigo) {
        return QString::fromLatin1(Conteudo(caminho)).split("\r\n").filter(QRegularExpression('^' + codigo));
    };
    const QString perfilAntes = Efd(1, 0);
    const QStringList e110Antes = linhas(perfilAntes, "\\|E110\\|");
    ASSERT_EQ(e110Antes.size(), 1);

    const int vinho = Produto("VINHO TINTO SECO 750ML");
    const int mineiro = db.Scalar("select id from contato where cnpj_cpf = '19131243000197'").Int();
    const int nfe = Fatura(1, {2024, 2, 26}, mineiro, amostraDeVenda, {{vinho, 4}});
    const int nfce = Fatura(1, {2024, 2, 27}, 1, amostraDeVenda, {{vinho, 1}}, {{"MODELO", "65"}}, "65");
    // The authority's answer to the cancellation of each.
    db.Execute("update pedido set status_nfe = '101' where id in (:nfe, :nfce)", {{"nfe", nfe}, {"nfce", nfce}});
    const int frete = ImportaConhecimento();

    const Row conhecimento = db.SelectRow("select * from compras where id = :id", {{"id", frete}});
    EXPECT_EQ(conhecimento["BASE_ICMS"].Money(), Currency(150));
    EXPECT_EQ(conhecimento["ALIQ_ICMS"].Money(), Currency(12));
    EXPECT_EQ(conhecimento["VALOR_ICMS"].Money(), Currency(18));
    const auto numero = [&](int pedido) {
        return QString::number(db.Scalar("select numero_doc from pedido where id = :id", {{"id", pedido}}).Int());
    };
    const QString chaveDaNfe = db.Scalar("select chave_nfe from pedido where id = :id", {{"id", nfe}}).Text();
    const QString chaveDaNfce = db.Scalar("select chave_nfe from pedido where id = :id", {{"id", nfce}}).Text();
    const QString chaveDoFrete = conhecimento["CHAVE_NFE"].Text();

    for (const int perfil : {0, 1}) {
        const QString efd = Efd(1, perfil);
        Conferir(Leiaute::EfdIcmsIpi, efd, perfil ? "EFD ICMS/IPI, perfil B" : "EFD ICMS/IPI, perfil A");
        EXPECT_THAT(
            linhas(efd, "\\|C100\\|"),
            testing::IsSupersetOf({"|C100|1|0||55|02|1|" + numero(nfe) + "|" + chaveDaNfe + QString(21, '|'),
                                   "|C100|1|0||65|02|1|" + numero(nfce) + "|" + chaveDaNfce + QString(21, '|')}))
            << perfil;
        const QStringList d100 = linhas(efd, "\\|D100\\|");
        ASSERT_EQ(d100.size(), 1) << perfil;
        EXPECT_TRUE(d100[0].startsWith("|D100|0|1|F" + ZerosEsquerda(conhecimento["IDFORNECEDOR"].Int(), 5) +
                                       "|57|00|1||123|" + chaveDoFrete + "|16022024|"))
            << d100[0].toStdString();
        EXPECT_THAT(linhas(efd, "\\|D190\\|"), testing::ElementsAre("|D190|000|1353|12,00|150,00|150,00|18,00|0,00||"));
        // The month's debits stand, and its credits gain the freight's ICMS.
        const QStringList e110 = linhas(efd, "\\|E110\\|");
        ASSERT_EQ(e110.size(), 1);
        EXPECT_EQ(e110[0].section('|', 2, 2), e110Antes[0].section('|', 2, 2)) << perfil;
        EXPECT_EQ(ParaCurrency(e110[0].section('|', 6, 6)), ParaCurrency(e110Antes[0].section('|', 6, 6)) + 18)
            << perfil;
    }
    const auto apuracoes = regras::CompararE110(Conteudo(Efd(1, 0)), Conteudo(Efd(1, 1)));
    EXPECT_TRUE(apuracoes.empty()) << regras::Relatar(apuracoes).toStdString();

    const QString sef2 = Sef2(1);
    Conferir(Leiaute::Sef2, sef2, "SEF2");
    const QStringList cancelados = linhas(sef2, "\\|E020\\|1\\|0\\|\\|55\\|90\\|");
    ASSERT_EQ(cancelados.size(), 1);
    EXPECT_TRUE(cancelados[0].contains("|" + numero(nfe) + "|" + chaveDaNfe + "|")) << cancelados[0].toStdString();
    const QStringList e120 = linhas(sef2, "\\|E120\\|");
    ASSERT_EQ(e120.size(), 1);
    EXPECT_TRUE(e120[0].contains("|" + chaveDoFrete + "|16022024|16022024|EA10|0|0|150,00|1353|150,00|12,00|18,00|"))
        << e120[0].toStdString();

    const QString sintegra = Sintegra(1);
    Conferir(Leiaute::Sintegra, sintegra, "Sintegra");
    const QStringList cancelada =
        linhas(sintegra, "50").filter(QRegularExpression("^.{45}" + numero(nfe).rightJustified(6, '0')));
    ASSERT_EQ(cancelada.size(), 1);
    EXPECT_EQ(cancelada[0].mid(125, 1), "S");
    const QStringList r70 = linhas(sintegra, "70");
    ASSERT_EQ(r70.size(), 1);
    EXPECT_EQ(r70[0].mid(40, 15), "57" + QString("1  ") + "000123" + "1353") << r70[0].toStdString();
    EXPECT_EQ(r70[0].mid(55, 41), "0000000015000" + QString("00000000015000") + "00000000001800")
        << r70[0].toStdString();

    // EFD-Contribuições, by either criterion of block C: the cancelled notes in no register, and the freight's credit
    // in block D and block M.
    for (const int porDocumento : {0, 1}) {
        ajustes.sIndEscri = porDocumento;
        opcoes.arquivo = QString("contribuicoes_%1.txt").arg(porDocumento);
        const QString contribuicoes = fiscal::GeraEfdContribuicoes(db, relogio, ajustes, opcoes);
        Conferir(Leiaute::EfdContribuicoes, contribuicoes, "EFD-Contribuições");
        for (const QString& chave : {chaveDaNfe, chaveDaNfce})
            EXPECT_FALSE(Conteudo(contribuicoes).contains(chave.toLatin1())) << porDocumento;
        const QStringList d100 = linhas(contribuicoes, "\\|D100\\|");
        ASSERT_EQ(d100.size(), 1) << porDocumento;
        EXPECT_TRUE(d100[0].contains("|57|00|1||123|" + chaveDoFrete + "|16022024|")) << d100[0].toStdString();
        EXPECT_THAT(linhas(contribuicoes, "\\|D101\\|"),
                    testing::ElementsAre("|D101|2|150,00|50|01|150,00|1,6500|2,48||"));
        EXPECT_THAT(linhas(contribuicoes, "\\|D105\\|"),
                    testing::ElementsAre("|D105|2|150,00|50|01|150,00|7,6000|11,40||"));
        EXPECT_FALSE(
            Conteudo(contribuicoes)
                .contains("|C100|0|1|F" + ZerosEsquerda(conhecimento["IDFORNECEDOR"].Int(), 5).toLatin1() + "|57|"));
    }
}

// A note that the authority authorised after the deadline (150) is booked in every file as one authorised in time: the
// shop's sale, the supplier's note imported with that answer and the carrier's CT-e, with their taxes in the month's
// assessments. The authority's other answers keep the notes where they stood.
TEST_F(LivrosDoMes, ANoteAuthorisedLateIsBookedAsAnyAuthorisedNote)
{
    amostra::CriaMesFiscal(ctx);
    QByteArray tardia = NotaDoFornecedor();
    tardia.replace("<cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo>",
                   "<cStat>150</cStat><xMotivo>Autorizado o uso da NF-e, autorizacao fora de prazo</xMotivo>");
    ImportaNotaDoFornecedor(tardia);
    const QString chaveDaCompra = Chave("31", cnpjDoFornecedor, "55", 2, 4321);
    ASSERT_EQ(db.Scalar("select status_nfe from compras where chave_nfe = :c", {{"c", chaveDaCompra}}).Text(), "150");
    const int frete = ImportaConhecimento();
    const QString chaveDoFrete = db.Scalar("select chave_nfe from compras where id = :id", {{"id", frete}}).Text();
    const int mineiro = db.Scalar("select id from contato where cnpj_cpf = '19131243000197'").Int();
    const int venda = Fatura(1, {2024, 2, 26}, mineiro, amostraDeVenda, {{Produto("VINHO TINTO SECO 750ML"), 4}});
    const Row pedido = db.SelectRow("select numero_doc, chave_nfe, (select sum(valor_icms) from pedido_itens "
                                    "where idpedido = pedido.id) as icms from pedido where id = :id",
                                    {{"id", venda}});
    const QString numero = QString::number(pedido["NUMERO_DOC"].Int()), chaveDaVenda = pedido["CHAVE_NFE"].Text();

    struct Livros {
        QString efd, contribuicoes, sintegra;
    };
    // Every note of the three under the answer, and the month's files as the menus write them, each judged.
    const auto livros = [&](const QString& status, bool todos) {
        db.Update("pedido", {{"ID", venda}}, {{"STATUS_NFE", status}});
        db.Execute("update compras set status_nfe = :s where chave_nfe in (:compra, :frete)",
                   {{"s", status}, {"compra", chaveDaCompra}, {"frete", chaveDoFrete}});
        const std::string nome = status.toStdString();
        Livros arquivos;
        arquivos.efd = QString::fromLatin1(Conteudo(Efd(1, 0)));
        Conferir(Leiaute::EfdIcmsIpi, destino.Caminho("efd_1_0_2.txt"), "EFD ICMS/IPI, " + nome);
        ajustes.sIndEscri = 1;
        const QString contribuicoes = Contribuicoes(1, ajustes);
        Conferir(Leiaute::EfdContribuicoes, contribuicoes, "EFD-Contribuições, " + nome);
        arquivos.contribuicoes = QString::fromLatin1(Conteudo(contribuicoes));
        const QString sintegra = Sintegra(1);
        Conferir(Leiaute::Sintegra, sintegra, "Sintegra, " + nome);
        arquivos.sintegra = QString::fromLatin1(Conteudo(sintegra));
        if (todos) {
            const QString perfilB = Efd(1, 1);
            Conferir(Leiaute::EfdIcmsIpi, perfilB, "EFD ICMS/IPI, perfil B, " + nome);
            const auto apuracoes = regras::CompararE110(arquivos.efd.toLatin1(), Conteudo(perfilB));
            EXPECT_TRUE(apuracoes.empty()) << nome << regras::Relatar(apuracoes).toStdString();
            ajustes.sIndEscri = 0;
            Conferir(Leiaute::EfdContribuicoes, Contribuicoes(1, ajustes), "EFD-Contribuições consolidada, " + nome);
            Conferir(Leiaute::Sef2, Sef2(1), "SEF2, " + nome);
        }
        return arquivos;
    };
    const auto linhas = [](const QString& arquivo, const QString& inicio) {
        return arquivo.split("\r\n").filter(QRegularExpression('^' + inicio));
    };
    const auto campo = [](const QString& linha, int n) { return ParaCurrency(linha.section('|', n, n)); };
    const QString vendaRegular = "\\|C100\\|1\\|0\\|[^|]*\\|55\\|00\\|1\\|" + numero + "\\|" + chaveDaVenda + "\\|";
    const QString vendaNoSintegra = "^50.{43}" + numero.rightJustified(6, '0');

    const Livros noPrazo = livros("100", true);
    EXPECT_EQ(linhas(noPrazo.efd, vendaRegular).size(), 1);
    EXPECT_EQ(DoFornecedor(destino.Caminho("efd_1_0_2.txt"), "C100", {9}, "0"), QStringList{chaveDaCompra});
    EXPECT_EQ(linhas(noPrazo.efd, "\\|D100\\|0\\|1\\|[^|]*\\|57\\|00\\|").filter(chaveDoFrete).size(), 1);
    for (const QString& chave : {chaveDaVenda, chaveDaCompra})
        EXPECT_TRUE(noPrazo.contribuicoes.contains(chave)) << chave.toStdString();
    EXPECT_EQ(noPrazo.sintegra.split("\r\n").filter(QRegularExpression(vendaNoSintegra)).size(), 1);
    EXPECT_FALSE(linhas(noPrazo.sintegra, "50" + cnpjDoFornecedor).isEmpty());
    EXPECT_EQ(linhas(noPrazo.sintegra, "70").size(), 1);

    // Late, the same books to the byte: every note, item and total where it was.
    const Livros foraDePrazo = livros("150", true);
    EXPECT_EQ(foraDePrazo.efd, noPrazo.efd);
    EXPECT_EQ(foraDePrazo.contribuicoes, noPrazo.contribuicoes);
    EXPECT_EQ(foraDePrazo.sintegra, noPrazo.sintegra);

    // Cancelled or denied: the sale declared with no values, the third parties' notes not booked, and the month's
    // debits and credits without them.
    const QStringList e110 = linhas(noPrazo.efd, "\\|E110\\|");
    ASSERT_EQ(e110.size(), 1);
    const struct {
        QString status, situacao;
    } respostas[] = {{"101", "02"}, {"135", "02"}, {"110", "04"}, {"301", "04"}};
    for (const auto& [status, situacao] : respostas) {
        const Livros arquivos = livros(status, false);
        const std::string nome = status.toStdString();
        EXPECT_THAT(linhas(arquivos.efd, "\\|C100\\|"), testing::Contains("|C100|1|0||55|" + situacao + "|1|" + numero +
                                                                          "|" + chaveDaVenda + QString(21, '|')))
            << nome;
        for (const QString& chave : {chaveDaCompra, chaveDoFrete})
            EXPECT_FALSE(arquivos.efd.contains(chave)) << nome;
        for (const QString& chave : {chaveDaVenda, chaveDaCompra, chaveDoFrete})
            EXPECT_FALSE(arquivos.contribuicoes.contains(chave)) << nome;
        EXPECT_TRUE(linhas(arquivos.sintegra, "50" + cnpjDoFornecedor).isEmpty()) << nome;
        EXPECT_TRUE(linhas(arquivos.sintegra, "70").isEmpty()) << nome;
        const QStringList semEles = linhas(arquivos.efd, "\\|E110\\|");
        ASSERT_EQ(semEles.size(), 1) << nome;
        EXPECT_EQ(campo(semEles[0], 2), campo(e110[0], 2) - pedido["ICMS"].Money()) << nome;
        EXPECT_EQ(campo(semEles[0], 6), campo(e110[0], 6) - Currency(37.56) - Currency(18)) << nome;
    }
}

// A supplier's note imported without its protocol is booked with its credit in every file, as the shop received it;
// once the authority's answer says it was cancelled, it is in none.
TEST_F(LivrosDoMes, ASuppliersNoteWithoutItsProtocolIsBookedUntilItIsKnownCancelled)
{
    amostra::CriaMesFiscal(ctx);
    ImportaNotaDoFornecedor(NotaSemProtocolo());
    const QString chave = Chave("31", cnpjDoFornecedor, "55", 2, 4321);
    ASSERT_EQ(db.Scalar("select status_nfe from compras where chave_nfe = :c", {{"c", chave}}).Text(), "0");
    const auto notaDoFornecedor = [&](const QString& sintegra) {
        return LinhasDe(sintegra, "50" + cnpjDoFornecedor).filter(QRegularExpression("^.{45}004321"));
    };

    for (const bool cancelada : {false, true}) {
        if (cancelada)
            db.Update("compras", {{"CHAVE_NFE", chave}}, {{"STATUS_NFE", "101"}});
        const std::string quando = cancelada ? "cancelada" : "sem protocolo";
        for (const int perfil : {0, 1}) {
            const QString efd = Efd(1, perfil);
            Conferir(Leiaute::EfdIcmsIpi, efd, "EFD ICMS/IPI, " + quando);
            // CHV_NFE, VL_DOC and VL_ICMS; the note's credit in its analytic lines.
            EXPECT_EQ(DoFornecedor(efd, "C100", {9, 12, 22}, "0"),
                      cancelada ? QStringList{} : QStringList{chave + " 354,20 37,56"})
                << quando << perfil;
            const QStringList creditos = cancelada ? QStringList{} : QStringList{"24,60", "12,96"};
            EXPECT_EQ(DoFornecedor(efd, "C190", {7}, "0"), creditos) << quando << perfil;
        }
        for (const int porDocumento : {0, 1}) {
            ajustes.sIndEscri = porDocumento;
            const QString contribuicoes = Contribuicoes(1, ajustes);
            Conferir(Leiaute::EfdContribuicoes, contribuicoes, "EFD-Contribuições, " + quando);
            // Listed by its key, or consolidated under its supplier.
            const QStringList nota = porDocumento ? LinhasDe(contribuicoes, "\\|C100\\|0\\|").filter(chave)
                                                  : LinhasDe(contribuicoes, "\\|C191\\|" + cnpjDoFornecedor);
            EXPECT_EQ(nota.isEmpty(), cancelada) << quando << porDocumento;
        }
        const QString sef2 = Sef2(1);
        Conferir(Leiaute::Sef2, sef2, "SEF2, " + quando);
        EXPECT_EQ(LinhasDe(sef2, "\\|E020\\|0\\|").filter(chave).size(), cancelada ? 0 : 1) << quando;
        const QString sintegra = Sintegra(1);
        Conferir(Leiaute::Sintegra, sintegra, "Sintegra, " + quando);
        EXPECT_EQ(notaDoFornecedor(sintegra).isEmpty(), cancelada) << quando;
    }
}

} // namespace
} // namespace velvora::test
