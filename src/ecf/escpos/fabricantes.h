// The makes of receipt printer. Each starts from its base's commands and changes what differs.
#pragma once

#include "ecf/escpos/modelo.h"

namespace velvora::escpos {

class TVEVaEscPosEpson : public TVEVaPosPrinterClass {
public:
    explicit TVEVaEscPosEpson(TVEVaPosPrinter& impressora);

    QByteArray ComandoCodBarras(const QByteArray& tag, const QByteArray& codigo) const override;
    QByteArray ComandoQrCode(const QByteArray& codigo) const override;
    QByteArray ComandoPaginaCodigo(TVEVaPosPaginaCodigo pagina) const override;
    QByteArray ComandoLogo() const override;
    QByteArray ComandoGaveta(int gaveta) const override;
    TVEVaPosPrinterStatus LerStatus() override;
    QString LerInfo() override;

protected:
    /// Size, error level, content and the order to print: all but the choice of the QR model.
    QByteArray CorpoDoQrCode(const QByteArray& codigo) const;
    /// The logo's two key codes read as the digits of a number.
    int NumeroDoLogo(int padrao) const;
    QByteArray LogoPorNumero(int numero) const;

    /// Whether Code 128 data starts with its code set; the other printers choose it themselves.
    bool code128ComPrefixo_ = true;

private:
    QByteArray DadosDoCode128(const QByteArray& tag, const QByteArray& codigo) const;
};

class TVEVaEscBematech : public TVEVaEscPosEpson {
public:
    explicit TVEVaEscBematech(TVEVaPosPrinter& impressora);

    QByteArray ComandoQrCode(const QByteArray& codigo) const override;
    QByteArray ComandoPaginaCodigo(TVEVaPosPaginaCodigo pagina) const override;
    QByteArray ComandoLogo() const override;
    QByteArray ComandoGaveta(int gaveta) const override;
    QByteArray ComandoInicializa() const override;
    TVEVaPosPrinterStatus LerStatus() override;
    QString LerInfo() override;
};

class TVEVaEscElgin final : public TVEVaEscBematech {
public:
    explicit TVEVaEscElgin(TVEVaPosPrinter& impressora);

    QByteArray ComandoQrCode(const QByteArray& codigo) const override;
    TVEVaPosPrinterStatus LerStatus() override;
};

class TVEVaEscDiebold final : public TVEVaEscPosEpson {
public:
    explicit TVEVaEscDiebold(TVEVaPosPrinter& impressora);

    QByteArray ComandoQrCode(const QByteArray& codigo) const override;
    QByteArray ComandoLogo() const override;
    QByteArray ComandoFonte(TVEVaPosTipoFonte fonte, bool ligar) const override;
    QString LerInfo() override;
};

class TVEVaEscDaruma final : public TVEVaPosPrinterClass {
public:
    explicit TVEVaEscDaruma(TVEVaPosPrinter& impressora);

    QByteArray ComandoCodBarras(const QByteArray& tag, const QByteArray& codigo) const override;
    QByteArray ComandoQrCode(const QByteArray& codigo) const override;
    QByteArray ComandoLogo() const override;
    QByteArray ComandoGaveta(int gaveta) const override;
    TVEVaPosPrinterStatus LerStatus() override;
    QString LerInfo() override;
};

} // namespace velvora::escpos
