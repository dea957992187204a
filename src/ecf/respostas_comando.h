// Named values that a driver keeps from the printer's last replies, such as the running subtotal.
#pragma once

#include "base/currency.h"

#include <QString>
#include <vector>

namespace velvora::ecf {

struct CampoDeResposta {
    QString Nome;
    QString AsString;

    /// 0 when it is not a number.
    qint64 AsInteger() const;
    /// The digits as cents, whatever separators stand among them; 0 when it is not a number.
    Currency AsFloat() const;
};

/// Names compare without regard to case.
class RespostasDeComando {
public:
    void Clear() { campos_.clear(); }
    /// Replaces a field of the same name.
    void AddField(const QString& nome, const QString& valor);
    const CampoDeResposta* FindFieldByName(const QString& nome) const;
    /// Raises when it is absent.
    const CampoDeResposta& FieldByName(const QString& nome) const;
    const std::vector<CampoDeResposta>& Campos() const { return campos_; }

    void SaveToFile(const QString& arquivo) const;
    void LoadFromFile(const QString& arquivo);

private:
    std::vector<CampoDeResposta> campos_;
};

} // namespace velvora::ecf
