// Block 0's lists of participants, units and items, which both files keep alike. A builder gets every code that it
// writes from here, so whatever the file uses is declared, and only once: with the values of its first place in the
// lists, which is its first use unless the builder says otherwise.
#pragma once

#include "base/documentos/teste_rapido.h"
#include "base/texto.h"
#include "fiscal/efd/movimento.h"
#include "sped/codigos_comuns.h"

#include <QHash>

#include <limits>
#include <optional>

namespace velvora::fiscal {

/// Where a declaration stands in block 0's lists: each code is written with the values of its first place, and the
/// codes in the order of their first places. A builder that makes its registers in another order than the file's
/// gives each declaration the place that it has in the file; one given no place comes after all those made so far.
struct Ordem {
    int fonte = 0; ///< a kind of document, in the order in which the builder declares them
    qint64 documento = 0, item = 0;

    auto operator<=>(const Ordem&) const = default;
};

/// What 0190 says of a unit: the usual name of the common ones, and the unit's own code for any other, as the
/// register wants a description and the product register keeps only the code.
inline QString DescricaoDaUnidade(const QString& unidade)
{
    static const QHash<QString, QString> usuais{
        {"UN", "Unidade"},   {"UND", "Unidade"},       {"CX", "Caixa"},        {"DZ", "Dúzia"},
        {"PR", "Par"},       {"FD", "Fardo"},          {"PC", "Peça"},         {"PCT", "Pacote"},
        {"LT", "Litro"},     {"L", "Litro"},           {"ML", "Mililitro"},    {"KG", "Quilograma"},
        {"G", "Grama"},      {"GR", "Grama"},          {"TON", "Tonelada"},    {"M", "Metro"},
        {"MT", "Metro"},     {"M2", "Metro quadrado"}, {"M3", "Metro cúbico"}, {"CM", "Centímetro"},
        {"MM", "Milímetro"}, {"KIT", "Kit"},           {"JG", "Jogo"},         {"RL", "Rolo"},
        {"SC", "Saco"},      {"FR", "Frasco"},         {"GL", "Galão"},        {"BD", "Balde"}};
    return usuais.value(unidade.trimmed().toUpper(), unidade);
}

/// `Dono` is the register that holds the three lists, which are made only by Escreve, once every code is declared.
template <typename Dono>
class CadastrosDoArquivo {
public:
    explicit CadastrosDoArquivo(Dono& dono) : dono_(dono) {}

    const QString& DeclaraParticipante(const Participante& participante, qsizetype tamanhoDoEndereco,
                                       std::optional<Ordem> ordem = {})
    {
        const Ordem lugar = ordem.value_or(Seguinte());
        auto& declarado = participantes_[participante.codigo];
        if (declarado.ordem && *declarado.ordem <= lugar)
            return participante.codigo;
        declarado = {lugar, {participante, tamanhoDoEndereco}};
        return participante.codigo;
    }

    QString DeclaraUnidade(const QString& unidade, std::optional<Ordem> ordem = {})
    {
        Declara(unidades_, unidade, ordem.value_or(Seguinte()));
        return unidade;
    }

    /// Goods for resale, with their unit.
    const QString& DeclaraItem(const Produto& produto, const QString& descricao, const QString& barras,
                               Currency aliquota, std::optional<Ordem> ordem = {})
    {
        DeclaraProduto(ordem, produto, descricao, barras, aliquota, false);
        return produto.codigo;
    }
    const QString& DeclaraItem(const Item& item, std::optional<Ordem> ordem = {})
    {
        return DeclaraItem(*item.produto, item.descricao, item.ean13, item.icms.aliquota, ordem);
    }
    const QString& DeclaraItemSemBarras(const Item& item, std::optional<Ordem> ordem = {})
    {
        return DeclaraItem(*item.produto, item.descricao, {}, item.icms.aliquota, ordem);
    }
    const QString& DeclaraItem(const Produto& produto, std::optional<Ordem> ordem = {})
    {
        return DeclaraItem(produto, produto.descricao, produto.ean13, produto.aliquotaIcms, ordem);
    }

    const QString& DeclaraServico(const Item& item, std::optional<Ordem> ordem = {})
    {
        DeclaraProduto(ordem, *item.produto, item.descricao, {}, item.iss.aliquota, true);
        return item.produto->codigo;
    }

    /// Makes the registers of the lists, each code once, in the order of their places.
    void Escreve()
    {
        for (const auto* declarado : EmOrdem(participantes_))
            Escreve(*declarado);
        // A unit is declared with the first item that has it.
        for (const Declarado<ItemDeclarado>& item : produtos_) {
            if (!item.valor.servico)
                Declara(unidades_, item.valor.produto->unidade, *item.ordem);
        }
        for (const QString& unidade : Chaves(unidades_)) {
            auto& registro = dono_.Registro0190.New();
            registro.UNID = unidade;
            registro.DESCR = DescricaoDaUnidade(unidade);
        }
        for (const auto* declarado : EmOrdem(produtos_))
            Escreve(declarado->valor);
    }

private:
    struct ParticipanteDeclarado {
        Participante participante;
        qsizetype tamanhoDoEndereco = 0;
    };
    struct ItemDeclarado {
        const Produto* produto = nullptr;
        QString descricao, barras;
        Currency aliquota;
        bool servico = false;
    };
    template <typename Valor>
    struct Declarado {
        std::optional<Ordem> ordem;
        Valor valor = {};
    };

    Ordem Seguinte() { return {.fonte = std::numeric_limits<int>::max(), .documento = ++declaracoes_}; }

    /// Most items are declared again and again: the values are copied only for a first place.
    void DeclaraProduto(std::optional<Ordem> ordem, const Produto& produto, const QString& descricao,
                        const QString& barras, Currency aliquota, bool servico)
    {
        const Ordem lugar = ordem.value_or(Seguinte());
        auto& declarado = produtos_[produto.id];
        if (!declarado.ordem || lugar < *declarado.ordem)
            declarado = {lugar, {&produto, descricao, barras, aliquota, servico}};
    }

    static void Declara(QHash<QString, Ordem>& lista, const QString& codigo, Ordem lugar)
    {
        if (codigo.isEmpty())
            return;
        const auto achado = lista.find(codigo);
        if (achado == lista.end())
            lista.insert(codigo, lugar);
        else if (lugar < *achado)
            *achado = lugar;
    }

    static QStringList Chaves(const QHash<QString, Ordem>& lista)
    {
        QStringList chaves = lista.keys();
        std::ranges::sort(chaves, {}, [&](const QString& chave) { return lista[chave]; });
        return chaves;
    }

    template <typename Lista>
    static auto EmOrdem(const Lista& lista)
    {
        std::vector<const typename Lista::mapped_type*> ordenados;
        for (const auto& declarado : lista)
            ordenados.push_back(&declarado);
        std::ranges::sort(ordenados, {}, [](const auto* declarado) { return *declarado->ordem; });
        return ordenados;
    }

    void Escreve(const Declarado<ParticipanteDeclarado>& declarado)
    {
        constexpr int digitosDoCpf = 11;
        const Participante& participante = declarado.valor.participante;
        const QString documento = SomenteNumeros(participante.cnpjCpf);
        auto& registro = dono_.Registro0150.New();
        registro.COD_PART = participante.codigo;
        registro.NOME = participante.nome;
        registro.COD_PAIS = "01058";
        (documento.size() > digitosDoCpf ? registro.CNPJ : registro.CPF) = documento;
        registro.IE = participante.inscricao == u"ISENTO" ? QString() : participante.inscricao;
        registro.COD_MUN = participante.municipio.Int();
        registro.ENDERECO = participante.endereco.left(declarado.valor.tamanhoDoEndereco);
        registro.NUM = participante.numero;
        registro.BAIRRO = participante.bairro;
    }

    void Escreve(const ItemDeclarado& item)
    {
        auto& registro = dono_.Registro0200.New();
        registro.COD_ITEM = item.produto->codigo;
        if (item.servico) {
            registro.DESCR_ITEM = item.descricao;
            registro.ALIQ_ICMS.emplace(item.aliquota.ToDouble());
            registro.TIPO_ITEM = sped::TVEVaTipoItem::tiServicos;
            return;
        }
        // Goods are described by their register, whatever a document's line called them or charged on them.
        registro.DESCR_ITEM = item.produto->descricao.isEmpty() ? item.descricao : item.produto->descricao;
        registro.ALIQ_ICMS.emplace(item.produto->aliquotaIcms.ToDouble());
        registro.TIPO_ITEM = sped::TVEVaTipoItem::tiMercadoriaRevenda;
        registro.COD_BARRA = Gtin(*item.produto, item.barras);
        registro.UNID_INV = item.produto->unidade;
        registro.COD_NCM = item.produto->ncm;
    }

    /// A GTIN, or nothing: neither a note's "SEM GTIN" nor the code that the product register makes of the
    /// product's id for a product saved without one.
    static QString Gtin(const Produto& produto, const QString& barras)
    {
        if (!GtinValido(barras) || barras.toLongLong() == produto.id)
            return {};
        return barras;
    }

    Dono& dono_;
    QHash<QString, Declarado<ParticipanteDeclarado>> participantes_;
    QHash<int, Declarado<ItemDeclarado>> produtos_;
    QHash<QString, Ordem> unidades_;
    qint64 declaracoes_ = 0;
};

template <typename Registro0100>
void PreencheContador(Registro0100& registro, const Row& contador)
{
    const auto texto = [&](const char* coluna) { return contador[coluna].Text().trimmed(); };
    registro.NOME = texto("CONTABILIDADE");
    registro.CPF = SomenteNumeros(texto("CPF_CONTADOR"));
    registro.CRC = texto("CRC_CONTADOR");
    registro.CNPJ = SomenteNumeros(texto("CNPJ"));
    registro.CEP = SomenteNumeros(texto("CEP"));
    registro.ENDERECO = texto("ENDERECO");
    registro.NUM = texto("END_NUM");
    registro.COMPL = texto("END_COMPL");
    registro.BAIRRO = texto("BAIRRO");
    registro.FONE = SomenteNumeros(texto("FONE"));
    registro.FAX = SomenteNumeros(texto("FAX"));
    registro.EMAIL = texto("EMAIL");
    registro.COD_MUN = contador["COD_MUNICIPIO"].Int();
}

} // namespace velvora::fiscal
