// What a register may know while it is written: the file's period, the registers above it, and where to report.
#pragma once

#include "sped/escritor_txt.h"

#include <QDate>
#include <typeinfo>
#include <vector>

namespace velvora::sped {

class Registro;

class EVEVaSPEDException : public Erro {
public:
    using Erro::Erro;
};

class Geracao {
public:
    Geracao(const TVEVaEscritorTXT& escritor, QDate inicio, QDate fim) : escritor(escritor), DT_INI(inicio), DT_FIN(fim)
    {
    }

    const TVEVaEscritorTXT& escritor;
    const QDate DT_INI, DT_FIN;

    bool NoPeriodo(QDate data) const { return DT_INI <= data && data <= DT_FIN; }

    /// A register that encloses the one being written. 0000 and 0001 are above every register of the file.
    template <class T>
    const T& Acima() const
    {
        return static_cast<const T&>(Acima(typeid(T)));
    }

    /// Reports a problem in the data, and the writing goes on. Each "%s" takes the next argument.
    void Check(bool condicao, const char* mensagem, std::initializer_list<QString> argumentos = {}) const
    {
        escritor.Check(condicao, mensagem, argumentos);
    }

    void Entrar(const Registro& registro) { caminho_.push_back(&registro); }
    void Sair() { caminho_.pop_back(); }

private:
    const Registro& Acima(const std::type_info& tipo) const;

    std::vector<const Registro*> caminho_;
};

} // namespace velvora::sped
