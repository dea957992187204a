/*
 * Finds which types an answer's fields must meet, from two built-in tables whose lines each pair a
 * root with one type. TabelasDaFamilia groups the lines by root once, and lookups then go by root
 * name within the family's tables. RaizDaResposta searches downwards for the element to start
 * from, while TiposDoGrupo climbs from a group to the root that types it.
 */
#include "dfe/mensagens/tipos_das_respostas.h"

#include "dfe/mensagens/campos_do_grupo.h"
#include "dfe/xml/documento_xml.h"

#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace velvora::dfe {
namespace {

/// A line of a table of answers: the root whose answer it types, and its type there.
struct LinhaDaResposta {
    const char* raiz;
    TipoDoLeiaute tipo;
};

constexpr LinhaDaResposta kDaNFe[] = {
#include "dfe/mensagens/tipos_das_respostas_nfe.inc"
};

constexpr LinhaDaResposta kDoCTe[] = {
#include "dfe/mensagens/tipos_das_respostas_cte.inc"
};

/// A family's tables, one by root, each of the lines of its root in the order written.
class TabelasDaFamilia {
public:
    explicit TabelasDaFamilia(std::span<const LinhaDaResposta> linhas)
    {
        for (const LinhaDaResposta& linha : linhas)
            linhas_[linha.raiz].push_back(linha.tipo);
        // A second pass, because each TiposDoLeiaute is made from the full list of its root's
        // lines.
        for (const auto& [raiz, daRaiz] : linhas_)
            tabelas_.emplace(raiz, std::make_unique<const TiposDoLeiaute>(daRaiz));
    }

    const TiposDoLeiaute* Da(std::string_view raiz) const
    {
        const auto achada = tabelas_.find(raiz);
        return achada == tabelas_.end() ? nullptr : achada->second.get();
    }

private:
    // The keys view the names in the constant tables, which last as long as the program.
    std::unordered_map<std::string_view, std::vector<TipoDoLeiaute>> linhas_;
    std::unordered_map<std::string_view, std::unique_ptr<const TiposDoLeiaute>> tabelas_;
};

/// By the family's letters: the NF-e's, or the CT-e's for the families of transport.
const TabelasDaFamilia& Tabelas(std::string_view sigla)
{
    // Both are built on the first call and kept, so the pointers handed out stay valid for the
    // rest of the run.
    static const TabelasDaFamilia daNFe(kDaNFe), doCTe(kDoCTe);
    return sigla == "NFe" ? daNFe : doCTe;
}

} // namespace

const TiposDoLeiaute* TiposDaRaiz(const Familia& familia, std::string_view raiz)
{
    return Tabelas(familia.Sigla).Da(raiz);
}

const TiposDoLeiaute* TiposDoGrupo(const Familia& familia, const Trecho& grupo, std::string_view doLeiaute)
{
    return TiposDoGrupo(familia.Sigla, grupo, doLeiaute);
}

const TiposDoLeiaute* TiposDoGrupo(std::string_view sigla, const Trecho& grupo, std::string_view doLeiaute)
{
    const TabelasDaFamilia& tabelas = Tabelas(sigla);
    const TiposDoLeiaute* achados = nullptr;
    if (grupo.Estruturado()) {
        // A later match replaces an earlier one, so climbing to the top leaves the outermost root
        // that types the group.
        for (Trecho acima = grupo; acima; acima = acima.Pai()) {
            const TiposDoLeiaute* daRaiz = tabelas.Da(acima.Nome());
            if (daRaiz && daRaiz->DoGrupo(CamposDoGrupo::Chave(*daRaiz, grupo)))
                achados = daRaiz;
        }
    }
    return achados ? achados : tabelas.Da(doLeiaute);
}

Trecho RaizDaResposta(const Familia& familia, const Trecho& elemento)
{
    if (!elemento.Estruturado())
        return {};
    // The element itself is tried before its children, and each child's whole subtree before the
    // next child.
    if (Tabelas(familia.Sigla).Da(elemento.Nome()))
        return elemento;
    for (const Trecho& filho : elemento.Elementos()) {
        if (const Trecho raiz = RaizDaResposta(familia, filho))
            return raiz;
    }
    return {};
}

} // namespace velvora::dfe
