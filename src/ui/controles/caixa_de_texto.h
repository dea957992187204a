// The one-line box, for texts, masked texts, numbers, dates, times and passwords.
#pragma once

#include "ui/controle.h"
#include "ui/mascara.h"

#include <optional>

class QLineEdit;

namespace velvora::ui {

class CaixaDeTexto : public Controle {
public:
    CaixaDeTexto(Controlador& controlador, const QString& legenda);

    QString Texto() const override;
    void Foca() override;
    Largura LarguraNatural() const override;
    void OcultaOTexto();

    // What is set here holds over what the bound column says.
    std::optional<FieldType> tipo;
    QString formato;
    QString formatoNaFalta; ///< for a column that has none
    int limite = 0;
    std::optional<Mascara> mascara;
    bool maiusculas = false;

protected:
    Value Le() const override;
    void Exibe(const Value& valor) override;
    void Bloqueia(bool bloqueado) override;
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    Field Definicao() const;
    std::optional<Mascara> MascaraDe(const Field& campo) const;
    QString Filtra(const QString& digitado, bool noFim) const;
    void AoEditar(const QString& digitado);
    void TiraPontosDeMilhar();
    void Prepara();
    void AbreCalendario();

    QLineEdit& caixa_;
    QAction* calendario_ = nullptr;
    QString ultimoTexto_;
};

} // namespace velvora::ui
