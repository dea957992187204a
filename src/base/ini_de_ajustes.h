// Settings kept in an INI file, listed once for reading and for writing:
//
//     void Descrever(const auto& ini, Ajustes& ajustes) { ini("Email", "Host", ajustes.Host); ... }
//
//     Descrever(LeitorDeAjustes{arquivo}, ajustes);   // a missing key leaves its member as it is
#pragma once

#include "base/ini.h"

namespace velvora {

struct LeitorDeAjustes {
    const Ini& ini;

    void operator()(const char* secao, const char* chave, QString& valor) const
    {
        valor = ini.Ler(secao, chave, valor);
    }
    void operator()(const char* secao, const char* chave, int& valor) const
    {
        valor = int(ini.LerInteiro(secao, chave, valor));
    }
    void operator()(const char* secao, const char* chave, bool& valor) const
    {
        valor = ini.LerBooleano(secao, chave, valor);
    }
};

struct EscritorDeAjustes {
    Ini& ini;

    void operator()(const char* secao, const char* chave, const QString& valor) const
    {
        ini.Escrever(secao, chave, valor);
    }
    void operator()(const char* secao, const char* chave, int valor) const { ini.EscreverInteiro(secao, chave, valor); }
    void operator()(const char* secao, const char* chave, bool valor) const
    {
        ini.EscreverBooleano(secao, chave, valor);
    }
};

} // namespace velvora
