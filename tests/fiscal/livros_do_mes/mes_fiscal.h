// The sample shop's trade of February and March 2024 (until the 15th, today) through the program's services, to
// which a test adds the documents it is about, and the month's files written as the menus write them.
#pragma once

#include "base/arquivos.h"
#include "commercial/cadastros/empresas.h"
#include "commercial/compras/compras.h"
#include "commercial/compras/importacao/conhecimento_do_transportador.h"
#include "commercial/dm_vidu_dad.h"
#include "commercial/pedidos/pedidos.h"
#include "fiscal/efd/geracao.h"
#include "fiscal/sef2/geracao.h"
#include "fiscal/sintegra/sintegra_do_menu.h"
#include "shell/rotinas/precos.h"
#include "support/cte/ctes.h"
#include "support/database/instalacao_de_teste.h"
#include "support/net/certificados_de_teste.h"
#include "support/regras_fiscais/regras_fiscais.h"

#include <QRegularExpression>

namespace velvora::test {

/// An access key of a document of 2024-02 with its check digit.
inline QString Chave(const QString& uf, const QString& cnpj, const QString& modelo, int serie, int numero)
{
    const QString sem = uf + "2402" + cnpj + modelo + QString::number(serie).rightJustified(3, '0') +
                        QString::number(numero).rightJustified(9, '0') + "1" +
                        QString::number(numero).rightJustified(8, '0');
    int soma = 0;
    for (qsizetype i = sem.size() - 1, peso = 2; i >= 0; --i, peso = peso == 9 ? 2 : peso + 1)
        soma += sem[i].digitValue() * int(peso);
    return sem + QString::number(soma % 11 < 2 ? 0 : 11 - soma % 11);
}

/// A supplier's NF-e 4.00 from Belo Horizonte of February 2024, as the authority gave it back: issued by `cnpj` under
/// `nome` on `dia` at 09:00 and authorised a minute later, series `serie`, number `numero`; `corpo` is what follows
/// the issuer (its items, totals, transport and payment).
inline QByteArray NotaDeMinas(const QString& cnpj, const QByteArray& nome, int serie, int numero, int dia,
                              const QByteArray& corpo)
{
    const QByteArray chave = Chave("31", cnpj, "55", serie, numero).toLatin1();
    const QByteArray data = "2024-02-" + QByteArray::number(dia).rightJustified(2, '0');
    return "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><NFe><infNFe versao=\"4.00\" Id=\"NFe" +
           chave + "\"><ide><cUF>31</cUF><cNF>" + chave.mid(35, 8) +
           "</cNF><natOp>VENDA DE MERCADORIA</natOp><mod>55</mod><serie>" + QByteArray::number(serie) +
           "</serie><nNF>" + QByteArray::number(numero) + "</nNF><dhEmi>" + data +
           "T09:00:00-03:00</dhEmi><tpNF>1</tpNF><tpEmis>1</tpEmis><cDV>" + chave.right(1) +
           "</cDV></ide><emit><CNPJ>" + cnpj.toLatin1() + "</CNPJ><xNome>" + nome +
           "</xNome><enderEmit><xLgr>RUA A</xLgr><nro>1</nro><xBairro>CENTRO</xBairro><cMun>3106200</cMun>"
           "<xMun>BELO HORIZONTE</xMun><UF>MG</UF><CEP>30110000</CEP></enderEmit><IE>0011111111</IE></emit>" +
           corpo + "</infNFe></NFe><protNFe versao=\"4.00\"><infProt><tpAmb>1</tpAmb><chNFe>" + chave +
           "</chNFe><dhRecbto>" + data + "T09:01:00-03:00</dhRecbto><nProt>13124" +
           QByteArray::number(numero).rightJustified(10, '0') +
           "</nProt><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe></nfeProc>";
}

class MesFiscal : public TesteComBanco {
protected:
    int Produto(const QString& descricao)
    {
        return db.Scalar("select id from produtos where descricao = :d", {{"d", descricao}}).Int();
    }

    // An order of the company, on that day, finished as an authorised NF-e (or NFC-e, of `modelo` 65), as the shop
    // does, with the amounts of `valores` typed on its header.
    int Fatura(int empresa, QDate dia, int cliente, int classificacao, const std::vector<std::pair<int, double>>& itens,
               const Params& valores = {}, const QString& modelo = "55")
    {
        RelogioFixo naqueleDia(QDateTime(dia, QTime(15, 0)));
        Contexto contexto(ctx.instalacao, db, naqueleDia, ctx.prompts);
        contexto.IdEmpresaAtual = empresa;
        TDmViduDad dados(contexto);
        dados.empresas->Dados_Empresa(empresa);
        dados.empresas->CarregaDadosEmpresa();
        const Row emitente = db.SelectRow("select * from empresa where id = :id", {{"id", empresa}});
        Pedidos& pedidos = *dados.pedidos;
        pedidos.Incluir();
        pedidos.DefineCliente(cliente);
        pedidos.CdsPedidos.Set({{"ID_VENDEDOR", 1},
                                {"ID_CLASSIFICACAO", classificacao},
                                {"ID_FORMAPAG", 1},
                                {"TIPODOC", TipoDeDocumento::Dinheiro}});
        pedidos.GravaCabecalhoPedido();
        for (const auto& [produto, quantidade] : itens)
            pedidos.IncluiItem({.produto = produto, .quantidade = quantidade});
        const int numero = 900 + pedidos.Id();
        pedidos.CdsPedidos.Edit();
        pedidos.CdsPedidos.Set({{"DATA_ENTREGA", dia},
                                {"HORA_ENTREGA", QTime(15, 0)},
                                {"ENTREGUE", "S"},
                                {"NUMERO_DOC", QString::number(numero).rightJustified(6, '0')},
                                {"CHAVE_NFE", Chave("35", emitente["CNPJ_CPF"].Text().remove(QRegularExpression("\\D")),
                                                    modelo, 1, numero)},
                                {"STATUS_NFE", "100"}});
        pedidos.CdsPedidos.Set(valores);
        pedidos.CalculaTotalPedido();
        pedidos.Finalizar();
        return pedidos.Id();
    }

    // A shop under the Simples Nacional, with no station, and its own NF-e of goods sold.
    int EmpresaDoSimples()
    {
        const int primeira = ctx.IdEmpresaAtual;
        const int simples = CriarEmpresa(
            {{"RAZAO_SOCIAL", "MERCEARIA DO SIMPLES LTDA"}, {"CNPJ_CPF", "33.444.555/0001-81"}, {"CRT", 0}});
        // Its goods are registered under the Simples Nacional's CSOSN, on the rate rows that they have.
        for (const int produto : {1, 2}) {
            if (db.Update("produto_aliquota", {{"IDPRODUTO", produto}, {"UF", "SP"}}, {{"CSOSN", "102"}}) == 0)
                InsereAliquotaProduto(ctx, produto, {"SP", "", "5102", 18, 0, "102"});
        }
        ctx.IdEmpresaAtual = primeira;
        Configurar({});
        Fatura(simples, {2024, 2, 12}, 1, amostraDeVenda, {{1, 5}, {2, 1}});
        return simples;
    }

    // The carrier's CT-e of 150,00 with 18,00 of ICMS at 12 %, issued in February and authorised, read from its file
    // and taken as a purchase as the purchase window does.
    int ImportaConhecimento()
    {
        const int transportadora = db.Insert("contato", {{"NOME", "TRANSPORTES"},
                                                         {"CNPJ_CPF", "11.222.333/0001-81"},
                                                         {"INSC_RG", "111222333444"},
                                                         {"UF_END", "SP"},
                                                         {"CODCIDADE", "3550308"}});
        cte::TCTe conhecimento = CTeDeExemplo();
        conhecimento.ide.dhEmi = QDateTime({2024, 2, 16}, {10, 30});
        const dfe::Certificado certificado =
            dfe::Certificado::Abrir(AutoridadeDeTeste::Padrao().EmitirPfx(), PedidoDeCertificado().Senha);
        const QString arquivo = pasta.Gravar("cte.xml", CTeProcessado(conhecimento, certificado));
        Compras compras{ctx};
        const std::vector<cte::TCTe> lidos = LerConhecimentosDoTransportador(arquivo);
        EXPECT_EQ(lidos.size(), 1u);
        return velvora::ImportaConhecimento(compras, lidos.at(0), transportadora);
    }

    QByteArray Conteudo(const QString& caminho)
    {
        QFile arquivo(caminho);
        EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly)) << caminho.toStdString();
        return arquivo.readAll();
    }

    /// The lines of the file that begin with `inicio`, a pattern.
    QStringList LinhasDe(const QString& caminho, const QString& inicio)
    {
        return QString::fromLatin1(Conteudo(caminho)).split("\r\n").filter(QRegularExpression('^' + inicio));
    }

    void Conferir(regras::Leiaute leiaute, const QString& caminho, const std::string& nome,
                  const regras::Contexto& contexto = {})
    {
        const auto violacoes = regras::Validar(leiaute, Conteudo(caminho), contexto);
        EXPECT_TRUE(violacoes.empty()) << nome << ", " << violacoes.size() << " violações:\n"
                                       << regras::Relatar(violacoes).toStdString();
    }

    QString Efd(int empresa, int perfil)
    {
        ajustes.sPERFIL = perfil;
        opcoes.empresa = empresa;
        opcoes.arquivo = QString("efd_%1_%2_%3.txt").arg(empresa).arg(perfil).arg(opcoes.periodo.inicio.month());
        return fiscal::GeraEfdIcmsIpi(db, relogio, ajustes, opcoes);
    }

    QString Contribuicoes(int empresa, const fiscal::AjustesSPED& comAjustes)
    {
        opcoes.empresa = empresa;
        opcoes.arquivo = QString("contribuicoes_%1_%2_%3_%4.txt")
                             .arg(empresa)
                             .arg(comAjustes.sIncidencia)
                             .arg(comAjustes.sIndEscri)
                             .arg(opcoes.periodo.inicio.month());
        return fiscal::GeraEfdContribuicoes(db, relogio, comAjustes, opcoes);
    }

    QString Sef2(int empresa)
    {
        const QString arquivo =
            destino.Caminho(QString("sef2_%1_%2.txt").arg(empresa).arg(opcoes.periodo.inicio.month()));
        fiscal::GeraSEF2(db, relogio, {empresa, opcoes.periodo, sped::sef2::aSEF, sped::sef2::raOriginal, arquivo},
                         fiscal::PerfilSEF2(destino.Caminho("REG_030.ini")));
        return arquivo;
    }

    QString Sintegra(int empresa)
    {
        const QString arquivo =
            destino.Caminho(QString("sintegra_%1_%2.txt").arg(empresa).arg(opcoes.periodo.inicio.month()));
        const int atual = ctx.IdEmpresaAtual;
        ctx.IdEmpresaAtual = empresa;
        fiscal::GeraSintegraDoMenu(ctx, arquivo, opcoes.periodo);
        ctx.IdEmpresaAtual = atual;
        return arquivo;
    }

    static constexpr int amostraDeVenda = 1; // the sample's sales classification
    const Periodo fevereiro{{2024, 2, 1}, {2024, 2, 29}};
    const Periodo marco{{2024, 3, 1}, {2024, 3, 31}};
    PastaTemporaria destino;
    fiscal::AjustesSPED ajustes{.sPATH = destino.Caminho(), .sCOD_VER = 9, .sCOD_VERPC = 3, .sEscrApur = 2};
    fiscal::OpcoesDaEfd opcoes{.empresa = 1, .periodo = fevereiro};
};

} // namespace velvora::test
