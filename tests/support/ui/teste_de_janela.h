// The fixture for windows tested apart from the application: a database with a company, a context whose
// prompts are the real dialogs, and an operator. Link support_ui and support_database.
#pragma once

#include "support/database/instalacao_de_teste.h"
#include "support/ui/operador.h"
#include "ui/dialogos.h"

namespace velvora::test {

class TesteDeJanela : public TesteComBanco {
protected:
    explicit TesteDeJanela(const OrigemDoBanco& origem = {}) : TesteComBanco(origem)
    {
        ctx.IdEmpresaAtual = TesteComBanco::ctx.IdEmpresaAtual;
        ctx.config = TesteComBanco::ctx.config;
    }

    // Before the subclass's members go, since the open windows use them.
    void TearDown() override
    {
        EXPECT_EQ(operador.Mensagem(), "") << "a message was left unanswered";
        operador.Encerra();
    }

    void Configurar(const Params& config)
    {
        TesteComBanco::Configurar(config);
        ctx.config = TesteComBanco::ctx.config;
    }

    ui::Dialogos prompts;
    Contexto ctx{instalacao, db, relogio, prompts};
    Operador operador;
};

} // namespace velvora::test
