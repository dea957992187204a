// The IBPT's table of the approximate tax burden of each product and service: read from its CSV file, searched,
// exported, or asked of the institute's web service one code at a time.
#pragma once

#include "dfe/net/conexao.h"

#include <QDate>
#include <QStringList>

#include <functional>
#include <vector>

class QIODevice;

namespace velvora {

class EVEVaIBPTax : public Erro {
public:
    using Erro::Erro;
};

enum TVEVaIBPTaxTabela : quint8 { tabNCM, tabNBS, tabLST };
enum TVEVaIBPTaxExporta { exTXT, exCSV, exDSV, exXML, exHTML };

/// The rates are percentages.
struct TVEVaIBPTaxRegistro {
    QString NCM; ///< the code, in whichever table
    QString Excecao;
    TVEVaIBPTaxTabela Tabela = tabNCM;
    QString Descricao;
    double FederalNacional = 0;
    double FederalImportado = 0;
    double Estadual = 0;
    double Municipal = 0;
    int Linha = 0; ///< of the file, whose titles are line 1, for a reader's messages
};

struct TVEVaIBPTaxProdutoDTO {
    QString Codigo;
    QString UF;
    int EX = 0;
    QString Descricao;
    double Nacional = 0;
    double Estadual = 0;
    double Importado = 0;
    QString JSON;
};

struct TVEVaIBPTaxServicoDTO {
    QString Codigo;
    QString UF;
    QString Descricao;
    QString Tipo;
    double Nacional = 0;
    double Estadual = 0;
    double Municipal = 0;
    double Importado = 0;
    QString JSON;
};

class TVEVaIBPTax {
public:
    QString URLDownload;
    QString URLServico; ///< scheme and host
    QString Token;
    QString CNPJEmpresa;
    net::OpcoesDeConexao Conexao;

    /// Told of each line that gives no row, and of a rate that is no number (the row keeps 0); the load goes on.
    std::function<void(const QString& linha, const QString& mensagem)> OnErroImportacao;

    // ---- Loading. Each answers whether there are rows.

    /// With no name, downloads the table unless one is loaded already.
    bool AbrirTabela(const QString& arquivo);
    bool AbrirTabela(QIODevice& conteudo);
    bool AbrirTabela(const QStringList& linhas);
    /// True even for a table without rows.
    bool DownloadTabela();

    const std::vector<TVEVaIBPTaxRegistro>& Itens() const { return itens_; }
    const QStringList& Arquivo() const { return arquivo_; }

    // As the table's first row has them.
    QString VersaoArquivo;
    QString ChaveArquivo;
    QString Fonte;
    QDate VigenciaInicio;
    QDate VigenciaFim;

    // ---- Searching: the first row that matches, or null. A partial search takes any part of the code.

    const TVEVaIBPTaxRegistro* Procurar(const QString& codigo, const QString& excecao, TVEVaIBPTaxTabela tabela,
                                        bool buscaParcial = false) const;
    /// Of any exception and table.
    const TVEVaIBPTaxRegistro* Procurar(const QString& codigo, bool buscaParcial = false) const;

    // ---- The web service (ibptax_servico.cpp).

    TVEVaIBPTaxProdutoDTO API_ConsultarProduto(const QString& ncm, const QString& uf, int excecao = 0,
                                               const QString& codigoProprio = {}, const QString& descricao = {},
                                               const QString& unidade = {}, double valorUnitario = 0,
                                               const QString& gtin = {}) const;
    TVEVaIBPTaxServicoDTO API_ConsultarServico(const QString& nbsOuLc116, const QString& uf,
                                               const QString& descricao = {}, const QString& unidade = {},
                                               double valorUnitario = 0) const;

    // ---- Exporting, in Windows-1252 (ibptax_exportacao.cpp).

    void Exportar(const QString& arquivo, TVEVaIBPTaxExporta tipo) const;
    void Exportar(const QString& arquivo, const QString& delimitador, bool entreAspas) const;

private:
    void ProcessarTabela();
    void LerCabecalho(const QStringList& campos);
    void LerLinha(int indice);
    const std::vector<TVEVaIBPTaxRegistro>& ItensAbertos() const;

    void ConferirCredenciais() const;
    QString Consultar(const QString& recurso, const QString& parametros) const;

    QStringList arquivo_;
    std::vector<TVEVaIBPTaxRegistro> itens_;
};

} // namespace velvora
