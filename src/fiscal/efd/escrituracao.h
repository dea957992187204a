// One run of either file: what it was asked for, where its rows come from, and the way to a whole file on disk.
#pragma once

#include "fiscal/efd/geracao.h"
#include "fiscal/efd/movimento.h"

namespace velvora::sped {
class ArquivoSped;
}

namespace velvora::fiscal {

class Escrituracao {
public:
    /// Refuses what cannot give a file before it reads any document.
    Escrituracao(Connection& db, const Relogio& relogio, const AjustesSPED& ajustes, const OpcoesDaEfd& opcoes,
                 const AndamentoDaEfd& andamento);

    struct Bloco {
        QChar letra;
        std::function<void()> preenche;
    };
    /// Starts the file, fills the chosen blocks in this order, calls `conclui`, then saves it and answers its path.
    QString Gera(sped::ArquivoSped& arquivo, const std::vector<Bloco>& blocos,
                 const std::function<void()>& conclui) const;

    /// Calls `passo` for each element, reporting the progress under that name.
    template <typename Elementos, typename Passo>
    void Percorre(const QString& etapa, const Elementos& elementos, Passo passo) const
    {
        const qint64 total = std::ranges::distance(elementos);
        qint64 feitos = 0;
        andamento.etapa(etapa, feitos, total);
        for (const auto& elemento : elementos) {
            passo(elemento);
            andamento.etapa(etapa, ++feitos, total);
        }
    }

    /// The notes of goods that both files write, each given to `nota`: the regular purchases, when they are asked
    /// for, then the authorised sales; with `semValores`, those declared with no values too.
    void PercorreNotas(const Documentos& compras, const Documentos& pedidos,
                       const std::function<void(const Documento&)>& nota, bool semValores = false) const;
    /// Whether PercorreNotas gives the document: a goods note, regular, or cancelled, denied or unused (declared with
    /// no values). A freight bill is no goods note.
    bool NotaEscriturada(const Documento& documento) const;
    /// Whether the files book the purchase as a freight bill: one of the regular purchases, when they are asked for.
    bool TransporteEscriturado(const Documento& documento) const;
    /// The entry notes that block C would write with an item whose CFOP is not an entry's (it begins with 5, 6 or 7,
    /// or there is none), each with its number, date, supplier and those CFOPs.
    QStringList EntradasComCfopDeSaida() const;

    Connection& db;
    const Relogio& relogio;
    const AjustesSPED& ajustes;
    const OpcoesDaEfd& opcoes;
    const AndamentoDaEfd& andamento;

    const Row empresa;
    const Row contador;
    const Movimento movimento;

private:
    Row ConfereOPedido() const;
    QString Destino() const;
    void Inicia(sped::ArquivoSped& arquivo, const QString& caminho) const;
};

} // namespace velvora::fiscal
