// The controls that take more room than a line, and those that only show a value.
#pragma once

#include "ui/controle.h"

class QCalendarWidget;
class QLabel;
class QPlainTextEdit;
class QProgressBar;

namespace velvora::ui {

class CaixaDeMemo : public Controle {
public:
    CaixaDeMemo(Controlador& controlador, const QString& legenda, int linhas);

    Largura LarguraNatural() const override { return {40, true}; }

    int limite = 0;

protected:
    Value Le() const override;
    void Exibe(const Value& valor) override;
    void Bloqueia(bool bloqueado) override;

private:
    void AoEditar();

    QPlainTextEdit& memo_;
};

class QuadroDeCalendario : public Controle {
public:
    QuadroDeCalendario(Controlador& controlador, const QString& legenda);

    Largura LarguraNatural() const override { return {0, true}; }

protected:
    Value Le() const override;
    void Exibe(const Value& valor) override;

private:
    QCalendarWidget& calendario_;
};

/// Shows a value that the user cannot change.
class Mostrador : public Controle {
protected:
    using Controle::Controle;

    Value Le() const override { return valor_; }
    void Exibe(const Value& valor) override;
    void Bloqueia(bool) override {}
    virtual void Pinta(const Value& valor) = 0;

private:
    Value valor_;
};

/// Its value is the path of a picture file, or the picture's bytes.
class QuadroDeImagem : public Mostrador {
public:
    QuadroDeImagem(Controlador& controlador, const QString& legenda, QSize tamanho);

protected:
    void Pinta(const Value& valor) override;
};

class TextoFixo : public Mostrador {
public:
    TextoFixo(Controlador& controlador, const QString& texto);

protected:
    void Pinta(const Value& valor) override;
};

/// Shows an XML document indented, one element a line, for reading only; a text that is no XML shows as it is.
class QuadroDeXml : public Mostrador {
public:
    QuadroDeXml(Controlador& controlador, const QString& legenda, int linhas);

    /// As it is shown.
    QString Texto() const override;
    Largura LarguraNatural() const override { return {40, true}; }

protected:
    void Pinta(const Value& valor) override;

private:
    QPlainTextEdit& texto_;
};

/// Its value goes from 0 to 100.
class BarraDeAndamento : public Mostrador {
public:
    BarraDeAndamento(Controlador& controlador, const QString& legenda);

    Largura LarguraNatural() const override { return {30, true}; }

protected:
    void Pinta(const Value& valor) override;
};

} // namespace velvora::ui
