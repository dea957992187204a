// February and then March of a shop with a fuel station, as it lives them: a supplier's note edited before it is
// finished, a freight bill, a sale cancelled at the authority, a credit that February carries into March across a
// restart, a service order's note, fuellings that no coupon has taken yet; beside it a company under the cumulative
// regime and one under the Simples Nacional. Every file of both months holds to the layouts' rules.
#include "base/numeros.h"
#include "commercial/compras/importacao/nota_do_fornecedor.h"
#include "commercial/servicos/nfse_da_ordem.h"
#include "commercial/servicos/ordens_de_servico.h"
#include "fiscal/efd/dm_sped.h"
#include "mes_fiscal.h"
#include "sample_db/mes_de_negocios.h"
#include "support/documentos/loja_de_teste.h"

#include <QTimeZone>

namespace velvora::test {
namespace {

using regras::Leiaute;

const QString cnpjDoFornecedor = "22333444000181";

// A large purchase from Minas Gerais, whose ICMS outweighs the month's sales: two items, each with its own freight.
QByteArray NotaComFretePorItem()
{
    const auto item = [](int n, const char* prod, const char* icms, const char* impostos) {
        return QByteArray("<det nItem=\"") + QByteArray::number(n) + "\"><prod><cProd>G" + QByteArray::number(n) +
               "</cProd><cEAN>SEM GTIN</cEAN><xProd>ATACADO " + QByteArray::number(n) +
               "</xProd><NCM>07133399</NCM><CFOP>6102</CFOP><uCom>UN</uCom>" + prod + "</prod><imposto><ICMS>" + icms +
               "</ICMS>" + impostos + "</imposto></det>";
    };
    const auto tributos = [](const char* ipi, const char* pIpi, const char* vIpi, const char* base, const char* pis,
                             const char* cofins) {
        return QByteArray("<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>") + ipi + "</vBC><pIPI>" + pIpi +
               "</pIPI><vIPI>" + vIpi + "</vIPI></IPITrib></IPI><PIS><PISAliq><CST>01</CST><vBC>" + base +
               "</vBC><pPIS>1.65</pPIS><vPIS>" + pis + "</vPIS></PISAliq></PIS><COFINS><COFINSAliq><CST>01</CST><vBC>" +
               base + "</vBC><pCOFINS>7.60</pCOFINS><vCOFINS>" + cofins + "</vCOFINS></COFINSAliq></COFINS>";
    };
    return NotaDeMinas(
        cnpjDoFornecedor, "ATACADO MINEIRO", 3, 777, 14,
        item(1, "<qCom>1000</qCom><vUnCom>60.00</vUnCom><vProd>60000.00</vProd><vFrete>20.00</vFrete>",
             "<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>60020.00</vBC><pICMS>12.00</pICMS>"
             "<vICMS>7202.40</vICMS></ICMS00>",
             tributos("60000.00", "10.00", "6000.00", "60000.00", "990.00", "4560.00")) +
            item(2, "<qCom>500</qCom><vUnCom>40.00</vUnCom><vProd>20000.00</vProd><vFrete>10.00</vFrete>",
                 "<ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>20010.00</vBC><pICMS>12.00</pICMS>"
                 "<vICMS>2401.20</vICMS></ICMS00>",
                 tributos("20000.00", "5.00", "1000.00", "20000.00", "330.00", "1520.00")) +
            "<total><ICMSTot><vBC>80030.00</vBC><vICMS>9603.60</vICMS><vBCST>0.00</vBCST><vST>0.00</vST>"
            "<vProd>80000.00</vProd><vFrete>30.00</vFrete><vSeg>0.00</vSeg><vDesc>0.00</vDesc><vIPI>7000.00</vIPI>"
            "<vPIS>1320.00</vPIS><vCOFINS>6080.00</vCOFINS><vOutro>0.00</vOutro><vNF>87030.00</vNF></ICMSTot></total>"
            "<transp><modFrete>0</modFrete></transp><pag><detPag><tPag>01</tPag><vPag>87030.00</vPag></detPag></pag>");
}

class DoisMeses : public MesFiscal {
protected:
    // The note imported, and before it is finished the shop calls its first item by its own name and enters the
    // second as another of its products. Answers the purchase.
    int ImportaEEditaANota()
    {
        const int fornecedor = db.Insert("contato", {{"NOME", "ATACADO MINEIRO"},
                                                     {"CNPJ_CPF", "22.333.444/0001-81"},
                                                     {"INSC_RG", "0011111111"},
                                                     {"UF_END", "MG"},
                                                     {"UF_END_ENT", "MG"},
                                                     {"CODCIDADE", "3106200"}});
        const std::vector<nfe::TNFe> notas = LerNotasDoFornecedor(pasta.Gravar("atacado.xml", NotaComFretePorItem()));
        EXPECT_EQ(notas.size(), 1u);
        Compras compras{ctx};
        ImportaNota(compras, notas.at(0), fornecedor,
                    {Produto("VINHO TINTO SECO 750ML"), Produto("REFRIGERANTE DE GUARANÁ 2L")});
        const int compra = compras.CdsCompras["ID"].Int();
        std::vector<int> itens;
        for (const Row& item :
             db.Select("select id from compras_itens where idcompra = :id order by id", {{"id", compra}}))
            itens.push_back(item["ID"].Int());
        EXPECT_EQ(itens.size(), 2u);
        compras.Dados_ComprasItens(compra);
        EXPECT_TRUE(compras.CdsComprasItens.Locate("ID", itens.at(0)));
        compras.EditaItem();
        compras.CdsComprasItens.Set("DESCRICAO", "VINHO DA CASA");
        compras.CalculaTotalDoItem();
        compras.GravaItem();
        EXPECT_TRUE(compras.CdsComprasItens.Locate("ID", itens.at(1)));
        compras.EditaItem();
        compras.DefineProdutoDoItem(Produto("VINHO TINTO SECO 750ML"));
        compras.CalculaTotalDoItem();
        compras.GravaItem();
        compras.Finalizar();
        return compra;
    }

    // A service order of March done and its NFS-e kept, as the order's window does once the provider answers.
    void PrestaServicoComNota()
    {
        TDmViduDad dados(ctx);
        OrdensDeServico& ordens = *dados.ordensDeServico;
        const int id = LancaOrdem(ordens, {{QTime(9, 0), QTime(10, 30)}}, {{"N_CONTROLE", "7001"}});
        ordens.Finalizar();
        GuardaRpsEnviado(db, id, {.Numero = "7001", .Pedido = 7001, .Envio = relogio.Agora()});
        ordens.Dados_OS(id);
        // The provider issues the note the day after the order, under a number of its own.
        nfse::TNFSe nota;
        nota.InfID.ID = chaveDoServico;
        nota.Numero = numeroDoServico;
        nota.CodigoVerificacao = "AB12-CD34";
        nota.DataEmissao = QDateTime(relogio.Agora().date().addDays(1), QTime(8, 15), QTimeZone(-3 * 3600));
        GuardaChaveDaNota(ordens.CdsOS, nota);
    }

    /// What EFD-Contribuições declares as the PIS's gross revenue (M210's VL_REC_BRT), all lines together.
    double ReceitaDoPis(const QString& caminho)
    {
        double soma = 0;
        for (const QString& linha : LinhasDe(caminho, "\\|M210\\|"))
            soma += linha.section('|', 3, 3).replace(',', '.').toDouble();
        return soma;
    }

    /// Every file of the month: EFD ICMS/IPI in both profiles (which give one assessment) and its neighbours for the
    /// station's company; EFD-Contribuições under each criterion of C010, with a new installation's settings for the
    /// station and the cumulative regime for the other; the Simples company's own files. Answers profile A and B.
    /// While today's cash is open (`caixaAberto`) the station's file by document is refused.
    std::pair<QString, QString> TodosOsArquivos(const std::string& mes, bool caixaAberto = false)
    {
        const QString perfilA = Efd(1, 0), perfilB = Efd(1, 1);
        Conferir(Leiaute::EfdIcmsIpi, perfilA, mes + ": EFD ICMS/IPI, perfil A");
        Conferir(Leiaute::EfdIcmsIpi, perfilB, mes + ": EFD ICMS/IPI, perfil B");
        const auto apuracoes = regras::CompararE110(Conteudo(perfilA), Conteudo(perfilB));
        EXPECT_TRUE(apuracoes.empty()) << mes << "\n" << regras::Relatar(apuracoes).toStdString();
        for (const int criterio : {0, 1}) {
            fiscal::AjustesSPED novos = instalacaoNova;
            novos.sIndEscri = criterio;
            if (criterio == 0 || !caixaAberto)
                Conferir(Leiaute::EfdContribuicoes, Contribuicoes(1, novos),
                         mes + ": EFD-Contribuições, C010 " + std::to_string(criterio + 1));
            else
                // Today's coupons have no reduction yet, which the by-document criterion declares them in.
                EXPECT_THAT(MensagemLancada<Recusa>([&] { Contribuicoes(1, novos); }).toStdString(),
                            testing::HasSubstr("caixa 001 em 15/03/2024; caixa 002 em 15/03/2024"));
            fiscal::AjustesSPED cumulativo = ajustes;
            cumulativo.sIncidencia = 1;
            cumulativo.sIndEscri = criterio;
            Conferir(Leiaute::EfdContribuicoes, Contribuicoes(presumido, cumulativo),
                     mes + ": EFD-Contribuições do Lucro Presumido, C010 " + std::to_string(criterio + 1));
        }
        Conferir(Leiaute::Sef2, Sef2(1), mes + ": SEF2");
        Conferir(Leiaute::Sintegra, Sintegra(1), mes + ": Sintegra");
        Conferir(Leiaute::EfdIcmsIpi, Efd(presumido, 0), mes + ": EFD ICMS/IPI do Lucro Presumido");
        const regras::Contexto doSimples{.simplesNacional = true};
        Conferir(Leiaute::EfdIcmsIpi, Efd(simples, 0), mes + ": EFD ICMS/IPI do Simples", doSimples);
        Conferir(Leiaute::Sef2, Sef2(simples), mes + ": SEF2 do Simples", doSimples);
        Conferir(Leiaute::Sintegra, Sintegra(simples), mes + ": Sintegra do Simples", doSimples);
        opcoes.empresa = 1;
        return {perfilA, perfilB};
    }

    const QString chaveDoServico = "NFSE70012024";
    const QString numeroDoServico = "202400000000042";
    fiscal::AjustesSPED instalacaoNova;
    int presumido = 0, simples = 0;
};

TEST_F(DoisMeses, EveryFileOfTwoMonthsHoldsAndMarchOpensWhereFebruaryClosed)
{
    amostra::CriaMesFiscal(ctx);
    {
        fiscal::TDmSPED novos(ctx);
        novos.LeIni();
        novos.sPATH = destino.Caminho();
        novos.sCOD_VERPC = ajustes.sCOD_VERPC;
        instalacaoNova = novos;
    }
    const int primeira = ctx.IdEmpresaAtual;
    presumido = CriarEmpresa({{"RAZAO_SOCIAL", "AUTO PECAS PRESUMIDO LTDA"}, {"CNPJ_CPF", "44.555.666/0001-81"}});
    ctx.IdEmpresaAtual = primeira;
    Configurar({});
    Fatura(presumido, {2024, 2, 9}, 1, amostraDeVenda, {{1, 3}});
    Fatura(presumido, {2024, 3, 4}, 1, amostraDeVenda, {{2, 2}});
    simples = EmpresaDoSimples();

    // February: the edited note is still its supplier's, and is paid as the note says.
    const int compra = ImportaEEditaANota();
    const Row daCompra = db.SelectRow("select valor_total, valor_frete from compras where id = :id", {{"id", compra}});
    EXPECT_EQ(daCompra["VALOR_TOTAL"].Money(), Currency(87030));
    EXPECT_EQ(daCompra["VALOR_FRETE"].Money(), Currency(30));
    EXPECT_EQ(db.Scalar("select sum(valor_conta) from contas where idpedido = :id and idcontato = "
                        "(select idfornecedor from compras where id = :id)",
                        {{"id", compra}})
                  .Money(),
              Currency(87030));
    EXPECT_EQ(Linhas(db, "select descricao, idproduto, valor_frete from compras_itens where idcompra = " +
                             QString::number(compra) + " order by id"),
              QStringList({"VINHO DA CASA " + QString::number(Produto("VINHO TINTO SECO 750ML")) + " 20",
                           "ATACADO 2 " + QString::number(Produto("VINHO TINTO SECO 750ML")) + " 10"}));
    ImportaConhecimento();
    const int mineiro = db.Scalar("select id from contato where cnpj_cpf = '19131243000197'").Int();
    const int cancelada = Fatura(1, {2024, 2, 26}, mineiro, amostraDeVenda, {{Produto("VINHO TINTO SECO 750ML"), 4}});
    const QString chaveCancelada = db.Scalar("select chave_nfe from pedido where id = :id", {{"id", cancelada}}).Text();
    const double valorCancelado =
        db.Scalar("select valor_total from pedido where id = :id", {{"id", cancelada}}).Money().ToDouble();
    std::vector<double> receitaAntes;
    for (const int criterio : {0, 1}) {
        fiscal::AjustesSPED novos = instalacaoNova;
        novos.sIndEscri = criterio;
        receitaAntes.push_back(ReceitaDoPis(Contribuicoes(1, novos)));
    }
    // The authority's answer to its cancellation.
    db.Execute("update pedido set status_nfe = '101' where id = :id", {{"id", cancelada}});

    const auto [fevereiroA, fevereiroB] = TodosOsArquivos("fevereiro");
    // The credit that February carries, the cancelled note declared as such, the freight bill in block D.
    const QStringList e110 = LinhasDe(fevereiroA, "\\|E110\\|");
    ASSERT_EQ(e110.size(), 1);
    EXPECT_GT(ParaCurrency(e110[0].section('|', 14, 14)), Currency(0)) << e110[0].toStdString();
    for (const QString& perfil : {fevereiroA, fevereiroB}) {
        EXPECT_EQ(LinhasDe(perfil, "\\|C100\\|1\\|0\\|\\|55\\|02\\|").filter(chaveCancelada).size(), 1);
        EXPECT_EQ(LinhasDe(perfil, "\\|D100\\|0\\|1\\|").size(), 1);
    }
    for (const int criterio : {0, 1}) {
        fiscal::AjustesSPED novos = instalacaoNova;
        novos.sIndEscri = criterio;
        EXPECT_NEAR(ReceitaDoPis(Contribuicoes(1, novos)), receitaAntes[criterio] - valorCancelado, 0.005)
            << "a receita da NF-e cancelada, critério " << criterio + 1;
    }

    // The program is closed and opened again; March has a service note and fuellings that no coupon took.
    db.Close();
    db.Open();
    ASSERT_TRUE(db.Exists("select 1 from abastecimentos where data_abast >= '2024-03-01' and coo_cupom is null "
                          "and notafiscal_num is null"));
    PrestaServicoComNota();
    opcoes.periodo = marco;
    const auto [marcoA, marcoB] = TodosOsArquivos("março", true);
    // The nozzles that only fuellings on no coupon moved have their movement, and their pumps list them.
    for (const Row& bico : db.Select("select distinct num_bico from abastecimentos where data_abast >= '2024-03-01' "
                                     "and coo_cupom is null and notafiscal_num is null")) {
        const QString numero = bico["NUM_BICO"].Text().trimmed();
        EXPECT_FALSE(LinhasDe(marcoA, "\\|1320\\|" + numero + "\\|").isEmpty()) << numero.toStdString();
        EXPECT_FALSE(LinhasDe(marcoA, "\\|1370\\|" + numero + "\\|").isEmpty()) << numero.toStdString();
    }
    EXPECT_EQ(regras::Relatar(regras::CompararMeses(Conteudo(fevereiroA), Conteudo(marcoA))), "");
    EXPECT_EQ(regras::Relatar(regras::CompararMeses(Conteudo(fevereiroB), Conteudo(marcoB))), "");
    // Block A holds the order's note with its PIS and COFINS.
    const QString contribuicoes = Contribuicoes(1, instalacaoNova);
    const QStringList a100 = LinhasDe(contribuicoes, "\\|A100\\|").filter(chaveDoServico);
    ASSERT_EQ(a100.size(), 1);
    EXPECT_EQ(a100[0].section('|', 12, 12), "150,00") << a100[0].toStdString();
    // Numbered and dated as the provider issued it, not by its RPS and its order.
    EXPECT_EQ(a100[0].section('|', 8, 8), numeroDoServico) << a100[0].toStdString();
    EXPECT_EQ(a100[0].section('|', 10, 10), relogio.Agora().date().addDays(1).toString("ddMMyyyy"))
        << a100[0].toStdString();
    EXPECT_NE(a100[0].section('|', 16, 16), "0,00") << a100[0].toStdString();
}

} // namespace
} // namespace velvora::test
