// The TXT form of a document, filled from the same groups and fields as its XML.
//
// A template is "<ID> NAME|FIELD¨|FIELD¨" in upper case. Opening the group ID starts a record from each of its
// templates, and the group's fields take the places that carry their tags.
#pragma once

#include <QHash>
#include <QStringList>

#include <vector>

namespace velvora::dfe {

class LeiauteTxt {
public:
    LeiauteTxt() = default;
    explicit LeiauteTxt(const QStringList& modelos);

    bool Vazio() const { return modelos_.isEmpty(); }

    void AbrirRegistros(const QString& id);

    /// Fills only the records of the latest opening of `id`, so one item's value never lands in another's.
    void Preencher(const QString& id, const QString& tag, const QString& valor);

    /// The records that received a value or need none, each ended by CR LF.
    QString Concluir(const QString& idDoDocumento) const;

private:
    struct Campo {
        QString texto; ///< The tag while the place is open; then the value.
        bool aberto = false;
    };

    struct Registro {
        QString nome;
        std::vector<Campo> campos;
        bool usado = false;
    };

    struct Abertura {
        size_t primeiro = 0, fim = 0;
    };

    static Registro LerModelo(const QString& modelo);

    QHash<QString, std::vector<Registro>> modelos_;
    QHash<QString, Abertura> ultimaAbertura_;
    std::vector<Registro> registros_;
};

} // namespace velvora::dfe
