// The actions of the test workstation, each through the real services. An action that is given no id picks one of the
// same few documents or accounts that every other workstation would, so that they collide.
#pragma once

#include "support/documentos/loja_de_teste.h"

#include <random>

namespace velvora::test {

class Balcao {
public:
    Balcao(const QString& pasta, unsigned semente);

    // Answers the id of what it acted on, where there is one.
    int Executa(const QString& acao, int numero);

private:
    int AbreCaixa(int);
    int Lanca(int);
    int Finaliza(int id);
    int Vende(int);
    int Reabre(int id);
    int Compra(int);
    int DigitaNumero(int numero);
    int GravaPedido(int);
    int AlteraPreco(int produto);

    int MostraConta(int id);
    int QuitaMostrada(int partes);
    int Quita(int id);
    int QuitaMetade(int id);
    int Estorna(int id);

    int Cobra(int);
    int Remete(int);
    int Escritura(int);

    int Sorteia(size_t quantos) { return int(sorteio_() % quantos); }
    // `id`, or for 0 one of the first that the query gives.
    int Escolhe(int id, const QString& tabelaEFiltro);

    std::mt19937 sorteio_;
    RelogioFixo relogio_;
    PromptsRoteirizados prompts_;
    Instalacao instalacao_;
    TDmConexao conexao_{instalacao_};
    Contexto ctx_{instalacao_, conexao_.ConexaoDBX, relogio_, prompts_};
    TDmViduDad dados_{ctx_};
};

} // namespace velvora::test
