/*
 * Copies values between settings members and their controls, in both directions, through overloads
 * chosen by the member's type. Each pair must have received its control before either copy, since
 * both dereference it.
 */
#include "ui/espelho.h"

namespace velvora::ui {
namespace {

Value ValorDe(const auto& membro)
{
    return membro;
}

// For a bool this overload wins over the template, so the control receives what SimNao makes of
// it.
Value ValorDe(bool membro)
{
    return SimNao(membro);
}

void Atribui(QString& membro, const Value& valor)
{
    membro = valor.Text();
}

void Atribui(int& membro, const Value& valor)
{
    membro = valor.Int();
}

void Atribui(bool& membro, const Value& valor)
{
    membro = valor.Flag();
}

} // namespace

void Espelho::Mostra()
{
    for (const Par& par : pares_)
        std::visit([&](const auto* membro) { par.controle->Define(ValorDe(*membro)); }, par.membro);
}

void Espelho::Recolhe()
{
    for (const Par& par : pares_)
        std::visit([&](auto* membro) { Atribui(*membro, par.controle->Valor()); }, par.membro);
}

} // namespace velvora::ui
