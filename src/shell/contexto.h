// What every service and window of a running program shares. The application owns the one Contexto and hands it on
// by reference; a test gets its own from support/database/instalacao_de_teste.h.
#pragma once

#include "base/prompts.h"
#include "base/relogio.h"
#include "data/connection.h"
#include "shell/ajustes_paf.h"
#include "shell/configuracao.h"
#include "shell/instalacao.h"

namespace velvora {

struct Contexto {
    // Reads the workstation's settings: "ArqVerifica.ini" and "cupom.ini".
    Contexto(const Instalacao& instalacao, Connection& db, Relogio& relogio, Prompts& prompts);
    // The same for a database that is still opening: CompletaComOBanco, once it is open, reads what comes from it.
    struct AntesDoBanco {};
    Contexto(const Instalacao& instalacao, Connection& db, Relogio& relogio, Prompts& prompts, AntesDoBanco);
    void CompletaComOBanco();
    Contexto(const Contexto&) = delete;
    Contexto& operator=(const Contexto&) = delete;

    const Instalacao& instalacao;
    Connection& db;
    Relogio& relogio;
    Prompts& prompts;

    // The executable's name, under which menu items and permissions are recorded.
    QString NomeAplicativo;
    QString NomeImpressoraCupom;

    // Set by the login.
    int IdEmpresaAtual = 0;
    int IdPerfilAtual = 0;
    int IdUsuarioAtual = 0;
    int TipoUsuarioAtual = 0;
    QString UsuarioAtual;

    Configuracao config;
    AjustesPAF paf;

private:
    bool impressoraNoBanco_ = false;
};

} // namespace velvora
