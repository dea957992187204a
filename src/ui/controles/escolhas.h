// The controls in which the user chooses rather than types.
#pragma once

#include "ui/controle.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;

namespace velvora::ui {

class Cartao;

class CaixaDeMarcar : public Controle {
public:
    CaixaDeMarcar(Controlador& controlador, const QString& legenda, Value marcado, Value desmarcado);

    void DefineLegenda(const QString& legenda) override;

protected:
    Value Le() const override;
    void Exibe(const Value& valor) override;

private:
    QCheckBox& caixa_;
    Value marcado_;
    Value desmarcado_;
};

class GrupoDeRadio : public Controle {
public:
    GrupoDeRadio(Controlador& controlador, const QString& legenda, Opcoes opcoes, int colunas);

    QString Texto() const override;
    void DefineLegenda(const QString& legenda) override;
    void DefineOpcoes(Opcoes opcoes) override;
    void Foca() override;
    Largura LarguraNatural() const override { return {0, true}; }

protected:
    Value Le() const override;
    void Exibe(const Value& valor) override;

private:
    Cartao& cartao_;
    QGridLayout* grade_;
    QButtonGroup* botoes_;
    Opcoes opcoes_;
    int colunas_;
};

class ListaDeOpcoes : public Controle {
public:
    ListaDeOpcoes(Controlador& controlador, const QString& legenda, Opcoes opcoes);

    QString Texto() const override;
    void DefineOpcoes(Opcoes opcoes) override;
    Largura LarguraNatural() const override;
    /// Also takes a text that is not among the options.
    void AceitaDigitacao();

    bool maiusculas = false;

protected:
    Value Le() const override;
    void Exibe(const Value& valor) override;
    virtual void AoEscolher() {}

private:
    QComboBox& lista_;
    Opcoes opcoes_;
    // Kept apart from the list, where it may appear only once the options are loaded.
    Value valor_;
};

/// A list of another dataset's rows. Choosing a row also makes it that dataset's current one.
class ListaDeRegistros : public ListaDeOpcoes {
public:
    ListaDeRegistros(Controlador& controlador, const QString& legenda, ClientDataSet& origem, QString chave,
                     QStringList exibidas);

    Largura LarguraNatural() const override;

protected:
    void AoEscolher() override;

private:
    void CarregaOpcoes();

    ClientDataSet& origem_;
    QString chave_;
    QStringList exibidas_;
    Subscription assinatura_;
    bool desatualizada_ = true;
};

} // namespace velvora::ui
