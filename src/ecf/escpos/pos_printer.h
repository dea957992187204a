// A non-fiscal receipt printer. Callers write text with tags, such as "<n>TOTAL</n></corte_total>"; it is
// converted to the printer's code page, the tags become the model's commands, and the bytes go to the port.
#pragma once

#include "ecf/device/config_barras.h"
#include "ecf/device/device.h"
#include "ecf/device/tags.h"
#include "ecf/escpos/modelo.h"

namespace velvora::escpos {

struct OpcoesDeImpressao {
    bool PulaLinha = false;
    bool DecodificarTags = true;
    bool CodificarPagina = true; ///< false sends the text as Windows-1252
    int Copias = 1;
};

class TVEVaPosPrinter {
public:
    explicit TVEVaPosPrinter(Relogio& relogio = RelogioDoSistema());
    Q_DISABLE_COPY_MOVE(TVEVaPosPrinter)

    ecf::TVEVaDevice Device;
    TVEVaPosPaginaCodigo PaginaDeCodigo = pc850;
    int ColunasFonteNormal = 48;
    quint8 EspacoEntreLinhas = 0; ///< in the printer's units; 0 is its default
    int LinhasEntreCupons = 0;    ///< fed before a cut
    bool CortaPapel = true;
    ecf::TVEVaECFConfigBarras ConfigBarras;
    TVEVaConfigQRCode ConfigQRCode;
    TVEVaConfigLogo ConfigLogo;
    TVEVaConfigGaveta ConfigGaveta;
    bool TraduzirTags = true;   ///< false prints tags as they are written
    bool IgnorarTags = false;   ///< true drops them
    int LinhasBuffer = 0;       ///< when above 0, a buffer with more lines than this is printed at once
    bool ControlePorta = false; ///< open the port for each send, so that others may share it
    QString ArqLOG;

    /// Each returns true to take the job over: the line is then not logged, the bytes not sent.
    std::function<bool(const QString& linha)> OnGravarLog;
    std::function<bool(const QByteArray& bytes)> OnEnviarStringDevice;

    TVEVaPosPrinterModelo Modelo() const { return tipoDoModelo_; }
    /// Closes the port.
    void SetModelo(TVEVaPosPrinterModelo modelo);
    const QStringList& TagsNaoSuportadas() const { return modelo_->TagsNaoSuportadas; }

    bool Ativo() const { return Device.Ativo(); }
    void Ativar();
    void Desativar();
    bool Inicializada() const { return inicializada_; }

    /// Lines that go out before the next text.
    const QStringList& Buffer() const { return buffer_; }
    void AdicionarAoBuffer(const QString& linha);
    void LimparBuffer() { buffer_.clear(); }

    void Imprimir(const QString& texto = {}, const OpcoesDeImpressao& opcoes = {});
    void ImprimirLinha(const QString& texto) { Imprimir(texto, {.PulaLinha = true}); }
    /// The buffer, and then these very bytes.
    void ImprimirCmd(const QByteArray& bytes);
    void Inicializar();
    void Zerar();
    /// 0 feeds LinhasEntreCupons.
    void PularLinhas(int linhas = 0);
    void CortarPapel(bool parcial = false);
    void AbrirGaveta();

    QStringList RetornarTags(bool IncluiAjuda = true) const { return tags_.RetornarTags(IncluiAjuda); }
    void ImprimirTags();

    /// As the tags printed so far have left them.
    TVEVaPosFonte FonteStatus() const { return fontes_; }
    TVEVaPosTipoAlinhamento Alinhamento() const { return alinhamento_; }
    int Colunas() const;
    int ColunasFonteCondensada() const { return int(ColunasFonteNormal / modelo_->RazaoColunaFonte.Condensada); }
    int ColunasFonteExpandida() const { return int(ColunasFonteNormal / modelo_->RazaoColunaFonte.Expandida); }

    /// These two need a serial or TCP port, which they leave open or closed as they found it.
    TVEVaPosPrinterStatus LerStatusImpressora();
    QString LerInfoImpressora();
    /// A request and its answer: of so many bytes (0 takes whatever comes), or up to a terminator.
    QByteArray TxRx(const QByteArray& comando, quint8 bytesALer, int milissegundos = 500);
    QByteArray TxRxAte(const QByteArray& comando, char terminador, int milissegundos = 500);

    void GravarLog(const QString& linha, bool AdicionaTempo = true) const;

private:
    void RegistrarTags();
    QByteArray TraduzirTag(const QByteArray& tag);
    QByteArray TraduzirTagBloco(const QByteArray& tag, const QByteArray& conteudo);
    std::optional<QByteArray> TraduzirTagDeEstado(const QByteArray& tag);
    bool Configurar(const QByteArray& tag, const QString& valor);
    QByteArray Alinhar(QByteArray texto, TVEVaPosTipoAlinhamento alinhamento) const;
    void VoltarAFonteNormal() { fontes_ &= ftNormal | ftFonteB; }

    QByteArray CodificarPaginaDeCodigo(const QString& texto) const;
    void EnviarStringDevice(QByteArray bytes);
    void FecharAposEnvio();
    QByteArray Trocar(const QByteArray& comando, int bytesALer, const QByteArray& terminador, int milissegundos);
    bool PortaResponde() const { return Device.IsSerialPort() || Device.IsTCPPort(); }
    QString LinhaDaPorta() const;
    void LogarFaixa(const QString& evento, const QString& detalhes) const;
    void LogarBytes(const QByteArray& linha) const;

    Relogio& relogio_;
    TVEVaPosPrinterModelo tipoDoModelo_ = ppTexto;
    std::unique_ptr<TVEVaPosPrinterClass> modelo_;
    ecf::TVEVaTagProcessor tags_;
    QStringList buffer_;
    TVEVaPosFonte fontes_ = ftNormal;
    TVEVaPosTipoAlinhamento alinhamento_ = alEsquerda;
    bool inicializada_ = false;
};

} // namespace velvora::escpos
