// The wait window. It is up for as long as the object lives, so it goes away whatever becomes of the work:
//
//     TFormMensagem espera("Aguarde... Gerando o arquivo!");
//     espera.mostrar();
//     Gerar(periodo, espera.Andamento());
#pragma once

#include "base/prompts.h"

#include <QColor>
#include <QElapsedTimer>
#include <QSize>

#include <memory>

class QDialog;
class QLabel;
class QProgressBar;

namespace velvora {
class Relogio;
}

namespace velvora::ui {

class TFormMensagem {
public:
    struct Aparencia {
        int largura = 0; ///< 0 takes 350; the window grows rather than cut its text
        int altura = 0;  ///< 0 takes 35
        QColor corFonte = {};
        QColor corPainel = {};
        bool botao = false; ///< an "OK" that closes the window
    };
    /// A notice in an ordinary dialog, to be shown with mostrarFixo.
    struct Aviso {};

    TFormMensagem();
    explicit TFormMensagem(const QString& mensagem);
    TFormMensagem(const QString& mensagem, const Aparencia& aparencia);
    TFormMensagem(const QString& mensagem, Aviso);
    ~TFormMensagem();

    /// Returns with the window already painted.
    void mostrar();
    void mostrar(int segundos, Relogio& relogio);
    /// Returns when the user closes it.
    void mostrarFixo();

    void setMensagem(const QString& mensagem);
    /// For long work to report to: shows its step and a progress bar. Valid while the window lives.
    Progresso Andamento();

private:
    void Monta(const QString& mensagem, const Aparencia& aparencia, int alturaDaFonte);

    std::unique_ptr<QDialog> janela_;
    QLabel* mensagem_ = nullptr;
    QLabel* etapa_ = nullptr;
    QProgressBar* barra_ = nullptr;
    QElapsedTimer desdeAPintura_;
};

/// Paints what has changed in the middle of long work, without letting the user start something else.
void Repinta();

} // namespace velvora::ui
