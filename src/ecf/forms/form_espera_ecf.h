// The strip, over the middle of the application's window, that shows a wait for the fiscal printer:
//
//     ecf.Ajustes().Janela = &formEspera;
#pragma once

#include "ecf/janela_de_espera.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <memory>

class QLabel;

namespace velvora::ecf {

class FormEsperaECF final : public QObject, public JanelaDeEspera {
public:
    FormEsperaECF();
    ~FormEsperaECF() override;

    QColor FormMsgColor{"#1f4e79"};
    QColor FormMsgCorFonte = Qt::white;
    QFont FormMsgFonte;

    bool Disponivel() const override;
    void Abrir(bool modal, std::function<void(int tecla)> aoTeclar) override;
    void Pintar(const QString& texto) override;
    void Atender() override;
    void Fechar() override;
    void BloquearEntrada(bool bloquear) override;

    /// Null while no wait is open.
    QLabel* Faixa() const { return faixa_.get(); }

private:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

    std::unique_ptr<QLabel> faixa_;
    QPointer<QWidget> fundo_;
    std::function<void(int tecla)> aoTeclar_;
    bool modal_ = false;
    bool atendendo_ = false;
    bool bloqueada_ = false;
};

} // namespace velvora::ecf
