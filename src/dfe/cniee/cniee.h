// The official table of authorised fiscal printers: one row for each make, model and version.
#pragma once

#include "base/erro.h"
#include "dfe/net/conexao.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace velvora::cniee {

class EVEVaCNIEE : public Erro {
public:
    using Erro::Erro;
};

struct TVEVaCNIEERegistro {
    QString CodMarca, CodModelo, CodVersao;
    QString TipoECF;
    QString DescrMarca, DescrModelo, Versao;
    int QtLacresSL = 0;
    int QtLacresFab = 0;
    QString TemMFD, TemLacreMFD;
    QString AtoAprovacao, AtoRegistro;
    QString FormatoNumFabricacao;
};

enum TVEVaCNIEEExporta { exTXT, exCSV, exDSV, exXML, exHTML };

class TVEVaCNIEE {
public:
    /// The table on disk; its version file "versao.txt" lies beside it.
    QString Arquivo;
    QString URLDownload = "https://www.fazenda.mg.gov.br/empresas/ecf/files/Tabela_CNIEE.bin";
    net::OpcoesDeConexao Conexao;

    const std::vector<TVEVaCNIEERegistro>& Cadastros() const { return cadastros_; }
    const QString& VersaoArquivo() const { return versao_; }

    /// False when the table could not be fetched or saved; the one on disk is then kept.
    [[nodiscard]] bool DownloadTabela();
    void AbrirTabela();

    // These open the table when it has no rows yet.

    /// Letter case does not count, and of the version only the digits do.
    std::optional<TVEVaCNIEERegistro> BuscarECF(const QString& marca, const QString& modelo, const QString& versaoSB,
                                                bool RemoveEspacos = false);
    void Exportar(const QString& arquivo, TVEVaCNIEEExporta tipo);
    void Exportar(const QString& arquivo, const QString& delimitador);

private:
    QString ArquivoDaVersao() const;
    bool Baixar(const QString& url, const QString& arquivo) const;
    void LerVersao();
    const std::vector<TVEVaCNIEERegistro>& CadastrosAbertos();

    std::vector<TVEVaCNIEERegistro> cadastros_;
    QString versao_;
};

} // namespace velvora::cniee
